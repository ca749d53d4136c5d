#pragma once

namespace Games::VegetablesCleaning {

// The kitchen: the sink with its tap and plug, the cutting board, the sharpener, the plate for the cut
// pieces, six dirty vegetables on the counter and the knife and peeler in the tray.
void BuildVegetablesCleaningScene();

}  // namespace Games::VegetablesCleaning
