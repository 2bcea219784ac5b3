#pragma once
// The read-back check of a built demo tree: every file its manifest names must be there with
// the size the manifest gives and must be read by the program's own reader for its kind.
// Runs on a temporary copy of the tree (the settings store writes its user-data file), and
// throws SourceError naming the first file that fails.
#include <string>

namespace demodata {

struct ReadbackInputs {
    std::string root;      // the built tree
    std::string manifest;  // its manifest
    std::string keys;      // data/settings/keys.txt
    std::string profiles;  // data/settings/profiles.txt
    std::string profile;   // the profile the tree was built for
};

// The number of files read.
size_t ReadBack(const ReadbackInputs& inputs);

}  // namespace demodata
