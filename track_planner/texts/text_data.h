#pragma once

#include <span>

// One filled slot of the text table, both languages as UTF-8.
struct TextEntry {
    int slot;
    const char* spanish;
    const char* english;
};

// Every filled slot in ascending order.
std::span<const TextEntry> textEntries();
