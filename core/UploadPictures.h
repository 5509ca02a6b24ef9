#pragma once

#include <wx/image.h>

#include <string>

struct ProgramPaths;

// The picture as an upload carries it: PNG, and JPEG at quality 50.
struct UploadPictures {
    std::string png;
    std::string jpeg;
};

// Encodes both and writes them to the program's upload files, whose bytes are then the ones
// sent. False when either could not be made or written.
bool WriteUploadPictures(const wxImage& picture, const ProgramPaths& paths,
                         UploadPictures& pictures);
