// cairo and fontconfig keep their font caches for the life of the process; releasing them at the
// end keeps leak checking (the sanitizer build) about our own memory. Linked into every test (the
// report engine and the Qt host both draw text); where no text was drawn it releases nothing.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

class FontCleanup : public ::testing::Environment {
  public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

[[maybe_unused]] ::testing::Environment* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new FontCleanup);

}  // namespace
