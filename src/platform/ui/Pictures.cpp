#include "platform/ui/Pictures.h"

#include "RutasProyecto.h"

#include <string>

namespace ui {

std::filesystem::path pictureFile(std::string_view resourceId) {
    return std::filesystem::path(ORV_RESOURCES_DIR) / (std::string(resourceId) + ".png");
}

}  // namespace ui
