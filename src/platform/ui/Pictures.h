#pragma once
// Where the pictures that forms name by resource id (Image::setPicture, Form::setIcon) live:
// "<resources>/<id>.png", the resources being the program's resources/ folder. The program's own
// pictures are drawn by resources/images/dibujar.py, so their ids start with "images/"
// ("images/verde"). A host loads a form's icon and its images from here.
#include <filesystem>
#include <string_view>

namespace ui {

std::filesystem::path pictureFile(std::string_view resourceId);

}  // namespace ui
