/*
 * Checks the argument lists built for printing and opening a document, without running them.
 */
#include "platform/os/Shell.h"

#include <gtest/gtest.h>

namespace {

TEST(Shell, DocumentsTravelAsOneArgumentAfterTheOptions) {
    const std::string pdf = "/srv/Exportaciones/Mails/XY-OP-0003-00001234  05-03-2021 14hrs 07min 09seg .PDF";
    EXPECT_EQ(os::argumentosImprimir(pdf, "Oficina"),
              (std::vector<std::string>{"lp", "-d", "Oficina", "--", pdf}));
    // An empty printer name drops "-d", while "--" stays, so lp takes "-raro.pdf" for a file.
    EXPECT_EQ(os::argumentosImprimir("-raro.pdf", ""), (std::vector<std::string>{"lp", "--", "-raro.pdf"}));
    auto open = os::argumentosAbrir("-raro.pdf");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], "xdg-open");
    EXPECT_EQ(open[1].front(), '/');  // made absolute, so it cannot pass for an option
}

}  // namespace
