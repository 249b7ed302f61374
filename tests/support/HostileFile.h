#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a person, a broken disk or a mistake can leave where a program
// expects one of its files; each reader must take it as unreadable, at once
// and without growing.
enum class CHostile { Pipe, EndlessDevice, Folder, SymlinkLoop, Huge, Binary, TruncatedGzip, InvalidUtf8 };

struct CHostileCase {
    const char* name;
    CHostile kind;
    const char* why;
};

const std::vector<CHostileCase>& HostileFiles();

// Puts `kind` at `path` in place of a file whose good content is `text`:
// Huge keeps that content and grows past `limit`, the reader's bound;
// TruncatedGzip and InvalidUtf8 spoil it.
void MakeHostileFile(const std::string& path, CHostile kind, const std::string& text, std::size_t limit);

// `text` packed as gzip, and a gzip file's content unpacked.
std::string Gzipped(const std::string& text);
std::string Gunzipped(const std::string& packed);

// Opens each pipe in `folder` for writing and closes it at once, so a reader
// stuck in open() goes on and reads its end.
void ReleasePipes(const std::string& folder);
