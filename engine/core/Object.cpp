/*
 * Gives objects their ids and shared life record, and passes destroy requests to the running
 * engine, which carries them out.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"

namespace engine {

namespace {
int NextId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _life(std::make_shared<Life>(Life{this})), _id(NextId()) {}
Object::~Object() {
    // Handles share this record and may outlive the object, so clearing the pointer makes them
    // read null.
    _life->object = nullptr;
    if (_deathWatched) TellDeath();
}

void Object::Destroy(Object* object, float delay) {
    if (!Engine::current()) {
        Debug::LogError("Destroy was called with no engine running");
        return;
    }
    EngineInternal::RequestDestroy(*Engine::current(), object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!Engine::current()) return;
    EngineInternal::DestroyNow(*Engine::current(), object);
}

}  // namespace engine
