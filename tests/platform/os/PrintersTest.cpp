#include "platform/os/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Printers, ReadsLpstatTexts) {
    auto printers = os::leerSalidaLpstat(
        "device for Epson_LX350: parallel:/dev/lp0\n"
        "device for Oficina: ipp://admin:clave@10.0.0.5:631/printers/Oficina\n"
        "device for PDF: file:///dev/null\n"
        "lpstat: garbage line\n",
        "system default destination: Oficina\n");
    ASSERT_EQ(printers.size(), 3u);
    EXPECT_EQ(printers[0].nombre, "Epson_LX350");
    EXPECT_EQ(printers[0].dispositivo, "parallel:/dev/lp0");
    EXPECT_FALSE(printers[0].predeterminada);
    EXPECT_EQ(printers[1].dispositivo, "ipp://10.0.0.5:631/printers/Oficina");  // no password kept
    EXPECT_TRUE(printers[1].predeterminada);
    EXPECT_TRUE(
        os::leerSalidaLpstat("lpstat: No destinations added.\n", "no system default destination\n").empty());
}

TEST(Printers, ReadsPrintersConf) {
    auto printers = os::leerPrintersConf(
        "# Printer configuration file\n"
        "<DefaultPrinter Matricial>\n"
        "DeviceURI parallel:/dev/lp1\n"
        "</DefaultPrinter>\n"
        "<Printer Red>\n"
        "  DeviceURI smb://usuario:secreto@server/cola\n"
        "</Printer>\n");
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].nombre, "Matricial");
    EXPECT_TRUE(printers[0].predeterminada);
    EXPECT_EQ(printers[0].dispositivo, "parallel:/dev/lp1");
    EXPECT_EQ(printers[1].dispositivo, "smb://server/cola");
}

TEST(Printers, PortsStandForTheWindowsOnes) {
    std::vector<os::Impresora> printers = {{"Matricial", "parallel:/dev/lp0", false},
                                           {"Matricial2", "parallel:/dev/lp0", false},
                                           {"Serie", "serial:/dev/ttyS1?baud=9600", false},
                                           {"Archivo", "file:///tmp/x", false},
                                           {"Red", "socket://10.0.0.9", false},
                                           {"SinDispositivo", "", false}};
    auto ports = os::puertosDeImpresoras(printers, {"/dev/lp0", "/dev/lp2"});
    ASSERT_EQ(ports.size(), 5u);
    EXPECT_EQ(ports[0].nombrePuerto, "LPT1:");
    EXPECT_EQ(ports[0].descripcion, "Matricial, Matricial2");
    EXPECT_EQ(ports[1].nombrePuerto, "LPT3:");
    EXPECT_EQ(ports[1].nombreMonitor, "Local Port");
    EXPECT_EQ(ports[2].nombrePuerto, "COM2:");
    EXPECT_EQ(ports[3].nombrePuerto, "FILE:");
    EXPECT_EQ(ports[4].nombrePuerto, "socket://10.0.0.9");
    EXPECT_TRUE(ports[4].tipoPuerto & os::kPuertoEnRed);
    EXPECT_EQ(os::puertosLPT(ports), (std::vector<std::string>{"LPT1", "LPT3"}));
}

TEST(Printers, LptListIgnoresCaseAndCutsAtTheColon) {
    std::vector<os::PuertoImpresora> ports = {{"lpt2:", "", "", 1},
                                              {"COM1:", "", "", 1},
                                              {"LPT", "", "", 1},
                                              {"LP", "", "", 1},
                                              {"Lpt4:extra", "", "", 1}};
    EXPECT_EQ(os::puertosLPT(ports), (std::vector<std::string>{"lpt2", "LPT", "Lpt4"}));
}

TEST(Printers, CredentialsNeverStayInAUri) {
    EXPECT_EQ(os::sinCredenciales("smb://dom;u:p@h/q"), "smb://h/q");
    EXPECT_EQ(os::sinCredenciales("ipp://h/printers/a@b"), "ipp://h/printers/a@b");  // an @ in the path stays
    EXPECT_EQ(os::sinCredenciales("usb://EPSON/LX-350?serial=1"), "usb://EPSON/LX-350?serial=1");
    EXPECT_EQ(os::sinCredenciales("parallel:/dev/lp0"), "parallel:/dev/lp0");
}

TEST(Printers, TheSystemListsDoNotFailWithoutCups) {
    auto ports = os::EnumerarPuertos();
    auto lpt = os::ListarPuertosLPT();
    EXPECT_LE(lpt.size(), ports.size());
}

}  // namespace
