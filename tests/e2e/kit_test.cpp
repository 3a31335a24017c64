// The technician's kit unpacked as C:\KQ-lumenta-XP (by the kit fixture), with the launcher
// on its built-in menu: the installation check finds the folder and its seven documents, and
// every text document reaches Notepad.
#include <gtest/gtest.h>
#include "commands_support.h"
#include "driver.h"

namespace {

const wchar_t KitFolder[] = L"C:\\KQ-lumenta-XP";

// The launcher's twin started from the kit folder on the built-in menu (no menu.ini yet).
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kq::FileExists(std::wstring(KitFolder) + L"\\Manual_Breve.txt")) << "the kit is not unpacked";
        DeleteFileW(MenuPath().c_str());
        ASSERT_TRUE(launcher.Start(KitFolder));
        window = launcher.WaitForMainWindow();
        ASSERT_NE(nullptr, window);
    }
    void TearDown() override
    {
        launcher.CloseWindows();
        launcher.WaitForExit();
        DeleteFileW(MenuPath().c_str());
    }
    static std::wstring MenuPath() { return std::wstring(KitFolder) + L"\\menu.ini"; }

    kq::Launcher launcher;
    HWND window = NULL;
};

TEST_F(KitTest, VerifyFindsTheFolderAndEveryDocumentAndOnlyTheProgramsMissing)
{
    kq::PostKeyDown(window, VK_F5);
    HWND box = kq::WaitForMessageBox(window);
    ASSERT_NE(nullptr, box);
    const std::wstring expected =
        L"Verificaci\u00F3n de KQ LUMENTA\r\n\r\nPROGRAMAS\r\n"
        L"  FALTA  KQ-EOBD F\u00E1cil\r\n         C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe\r\n"
        L"  FALTA  KQ-FORScan\r\n         C:\\Archivos de Programa\\FORScan\\FORScan.exe\r\n"
        L"  FALTA  KQ-VCDS-Lite\r\n         C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe\r\n"
        L"  FALTA  KQ-Multiecuscan\r\n         C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe\r\n"
        L"  FALTA  KQ-DDT4All\r\n         C:\\Archivos de Programa\\DDT4All\\DDT4All.exe\r\n"
        L"  FALTA  RU-Deduzozoz\r\n         C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe\r\n"
        L"\r\nCARPETA Y ARCHIVOS\r\n"
        L"  OK     C:\\KQ-lumenta-XP\r\n"
        L"  OK     KQ-Tabla Lecturas\r\n"
        L"  OK     KQ-Conector OBD\r\n"
        L"  OK     KQ-Manual Breve\r\n"
        L"  OK     KQ-Manual Programas\r\n"
        L"  OK     KQ-Avisos Clave\r\n"
        L"  OK     KQ-Puertos\r\n"
        L"  OK     KQ-Calculos\r\n"
        L"\r\nElementos revisados: 14     Faltan: 6\r\n\r\nRevisa las rutas o edita menu.ini.";
    EXPECT_EQ(expected, kq::MessageBoxText(box));
    EXPECT_EQ(kq::BoxIcon::Warning, kq::MessageBoxIcon(box));
    EXPECT_TRUE(kq::PressMessageBoxButton(box, IDOK));
}

TEST_F(KitTest, EveryTextDocumentOpensInNotepad)
{
    kq::NotepadStandIn notepad;
    ASSERT_TRUE(notepad.Ready());
    const wchar_t *const documents[] = {L"Tabla_Lecturas.txt", L"Conector_OBD.txt", L"Manual_Breve.txt",
                                        L"Manual_Programas.txt", L"Avisos_Clave.txt",
                                        L"Manual_Puertos_Portatil.txt"};
    for (int i = 0; i < 6; i++) {
        kq::ForgetProbeRun(notepad.Exe());
        kq::PostKeyDown(window, 'A' + i);
        kq::ProbeRun run = kq::WaitForProbeRun(notepad.Exe());
        ASSERT_TRUE(run.seen) << "document " << i + 1;
        std::wstring quoted = L"\"" + std::wstring(KitFolder) + L"\\" + documents[i] + L"\"";
        EXPECT_NE(std::wstring::npos, run.commandLine.find(quoted)) << run.commandLine.c_str();
        EXPECT_EQ(nullptr, kq::FindMessageBox(window)) << "a warning for document " << i + 1;
    }
}

}  // namespace
