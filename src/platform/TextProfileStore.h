#pragma once
// The Profile kept whole as one text (ProfileText) under one key of a text storage. Reads come
// from memory; every save writes the whole profile in one storage write, so what is stored is
// always a whole profile of some moment, never part of one. Until holdWrites() each change is
// saved at once; from then on the changes wait for commit(), so that the writes of one frame (a
// purchase, a result) are stored together or not at all.
//
// Opening never fails: text that is not a profile of this form (damaged, another program's) is
// copied aside to `<key>.corrupt-<unix time>`, one warning names the key and the fault, and a fresh
// profile starts. A refused write keeps the values in memory, warns once and makes writable()
// false; every later save (or commit) tries again, and writable() turns true once one succeeds.
#include <memory>
#include <string>

#include "platform/ProfileStore.h"
#include "platform/TextStorage.h"

namespace varno {

// The storage must outlive the store. `unixTime` names a damaged text's kept copy.
std::unique_ptr<ProfileStore> openTextProfileStore(TextStorage& storage, const std::string& key,
                                                   long long unixTime);

}  // namespace varno
