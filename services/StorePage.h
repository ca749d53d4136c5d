#pragma once
// Opens the app's own store page. The URL is built only from the app identifier; an identifier that is
// not a plain reverse-domain name opens nothing and is logged under `who`.
bool OpenAppStorePage(const char* who);
