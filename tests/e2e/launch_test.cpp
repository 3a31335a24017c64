// The column buttons on the real launcher: programs and documents are probes that record how
// they were started, in folders whose names have spaces and accents; Notepad and the shell's
// handler of .html pages are probes too. Every failure is read from the real warning box.
#include <gtest/gtest.h>
#include "commands_support.h"
#include "driver.h"

namespace {

using kq::BoxIcon;

const wchar_t MissingProgram[] =
    L"No se encontr\u00F3 el programa. Verifica que est\u00E9 instalado.\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFile[] =
    L"Archivo no encontrado. Verifica que est\u00E9 en la carpeta C:\\KQ-lumenta-XP\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFolder[] =
    L"No se encontr\u00F3 la carpeta C:\\KQ-lumenta-XP.\r\n\r\nCrea la carpeta y copia dentro los 7 archivos de referencia.";

std::string Narrow(const std::wstring &text)
{
    std::string s;
    for (wchar_t c : text) s += c < 0x80 ? (char)c : '?';
    return s;
}

class LaunchTest : public ::testing::Test {
protected:
    kq::TempFolder home{L"kq lanzar \u00E1rbol"};      // the launcher's own folder
    kq::TempFolder work{L"kq lanzar trabajo \u00E9"};  // the working folder it is started from
    kq::Launcher launcher;
    HWND window = NULL;

    void Start(const kq::FullMenu &menu)
    {
        ASSERT_TRUE(kq::WriteFullMenu(home.Path(), menu));
        ASSERT_TRUE(launcher.StartFrom(work.Path(), home.Path()));
        window = launcher.WaitForMainWindow();
        ASSERT_TRUE(window != NULL);
    }

    void Click(int id) { PostMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0); }

    // The warning the last command raised: its text, icon, buttons and owner; then OK.
    void ExpectWarning(const std::wstring &text, const char *what)
    {
        HWND box = kq::WaitForMessageBox(window);
        ASSERT_TRUE(box != NULL) << what;
        EXPECT_EQ(text, kq::MessageBoxText(box)) << what << ": " << Narrow(kq::MessageBoxText(box));
        EXPECT_EQ(BoxIcon::Warning, kq::MessageBoxIcon(box)) << what;
        EXPECT_EQ(std::vector<int>{IDOK}, kq::MessageBoxButtons(box)) << what;
        EXPECT_EQ(L"KQ LUMENTA", kq::TextOf(box)) << what;
        EXPECT_TRUE(kq::PressMessageBoxButton(box, IDOK)) << what;
        EXPECT_TRUE(kq::MessageBoxesOf(launcher.ProcessId()).empty()) << what;
    }
};

TEST_F(LaunchTest, ProgramKeysAndClicksStartTheConfiguredProgram)
{
    std::wstring programs = home / L"Programas de Diagn\u00F3stico";
    ASSERT_TRUE(CreateDirectoryW(programs.c_str(), NULL));
    kq::FullMenu menu;
    menu.folder = home.Path();
    for (int i = 0; i < 6; i++) {
        menu.programs[i] = programs + L"\\Programa " + std::to_wstring(i + 1) + L" \u00E9.exe";
        ASSERT_TRUE(kq::CopyProbeTo(menu.programs[i]));
    }
    for (int i = 0; i < 7; i++) menu.documents[i] = home / L"nada.txt";
    Start(menu);

    for (int i = 0; i < 6; i++) {
        for (bool byKey : {true, false}) {
            kq::ForgetProbeRun(menu.programs[i]);
            if (byKey)
                kq::PostKeyDown(window, '1' + i);
            else
                Click(1101 + i);
            kq::ProbeRun run = kq::WaitForProbeRun(menu.programs[i]);
            ASSERT_TRUE(run.seen) << "program " << i + 1 << (byKey ? " key" : " click");
            // No parameters, the launcher's working folder (not its own folder), shown normally.
            EXPECT_EQ(L"\"" + menu.programs[i] + L"\"", run.commandLine) << Narrow(run.commandLine);
            EXPECT_EQ(work.Path(), run.folder) << Narrow(run.folder);
            EXPECT_EQ(SW_SHOWNORMAL, run.show);
        }
    }
    EXPECT_TRUE(kq::FindMessageBox(window) == NULL);
}

TEST_F(LaunchTest, DocumentsGoToNotepadQuotedAndWebPagesToTheirHandler)
{
    kq::NotepadStandIn notepad;
    ASSERT_TRUE(notepad.Ready()) << "needs notepad.exe=n in WINEDLLOVERRIDES, as CTest gives it";
    std::wstring viewer = home / L"Visor de p\u00E1ginas.exe";
    ASSERT_TRUE(kq::CopyProbeTo(viewer));
    kq::PageHandler pages(viewer);
    ASSERT_TRUE(pages.Ready());

    std::wstring documents = home / L"Documentos T\u00E9cnicos";
    ASSERT_TRUE(CreateDirectoryW(documents.c_str(), NULL));
    kq::FullMenu menu;
    menu.folder = home.Path();
    for (int i = 0; i < 6; i++) menu.programs[i] = home / L"nada.exe";
    menu.documents[0] = documents + L"\\Tabla Lecturas.txt";
    menu.documents[1] = documents + L"\\Conector OBD.htm";
    menu.documents[2] = documents + L"\\LEEME";
    menu.documents[3] = documents + L"\\Calculos.html";
    menu.documents[4] = documents + L"\\AYUDA.HTML";
    menu.documents[5] = L".html";  // five units, relative to the launcher's working folder
    menu.documents[6] = documents + L"\\Mapa.HtMl";
    const bool webPage[7] = {false, false, false, true, true, true, true};
    // ".html" only in the working folder: Wine's shell would look beside the launcher first.
    for (int i = 0; i < 7; i++) ASSERT_TRUE(kq::MakeSmallFile(i == 5 ? work / L".html" : menu.documents[i]));
    Start(menu);

    for (int i = 0; i < 7; i++) {
        for (UINT key : {(UINT)('A' + i), (UINT)(VK_NUMPAD1 + i)}) {
            kq::ForgetProbeRun(notepad.Exe());
            kq::ForgetProbeRun(viewer);
            kq::PostKeyDown(window, key);
            std::wstring started = webPage[i] ? viewer : notepad.Exe();
            std::wstring other = webPage[i] ? notepad.Exe() : viewer;
            kq::ProbeRun run = kq::WaitForProbeRun(started);
            ASSERT_TRUE(run.seen) << "document " << i + 1 << " key " << key;
            // The shell hands the handler the full path of the relative ".html".
            std::wstring document = i == 5 ? work / L".html" : menu.documents[i];
            EXPECT_EQ(L"\"" + started + L"\" \"" + document + L"\"", run.commandLine) << Narrow(run.commandLine);
            EXPECT_EQ(SW_SHOWNORMAL, run.show);
            EXPECT_TRUE(kq::ProbeStaysUnstarted(other, window, launcher.ThreadId())) << "document " << i + 1;
        }
    }
    EXPECT_TRUE(kq::FindMessageBox(window) == NULL);
}

TEST_F(LaunchTest, FailuresNameThePathTriedOnItsOwnLine)
{
    std::wstring programs = home / L"Programas de Diagn\u00F3stico";
    std::wstring documents = home / L"Documentos T\u00E9cnicos";
    ASSERT_TRUE(CreateDirectoryW(programs.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryW(documents.c_str(), NULL));
    kq::FullMenu menu;
    menu.folder = home / L"Carpeta que no est\u00E1";
    menu.programs[0] = programs + L"\\No instalado.exe";
    menu.programs[1] = programs;                            // a folder, not a program
    menu.programs[2] = programs + L"\\Herramienta.zzz";     // there, but the shell refuses it
    menu.programs[3] = programs + L"\\Cuatro \u00F1.exe";
    menu.programs[4] = programs + L"\\Cinco.exe";
    menu.programs[5] = L"C:\\Otro sitio\\RU-Deduzozoz.exe";  // outside the product folder
    menu.documents[0] = documents + L"\\Falta \u00F1.txt";
    menu.documents[1] = documents;                          // a folder, not a document
    menu.documents[2] = documents + L"\\Pagina.html";       // there, but no handler for .html
    for (int i = 3; i < 7; i++) menu.documents[i] = documents + L"\\Documento " + std::to_wstring(i + 1) + L".txt";
    ASSERT_TRUE(kq::MakeSmallFile(menu.programs[2]));
    ASSERT_TRUE(kq::MakeSmallFile(menu.documents[2]));
    std::vector<HWND> folderWindows = kq::VisibleWindowsOfClass(L"ExplorerWClass");
    Start(menu);

    for (int i = 0; i < 6; i++) {
        kq::PostKeyDown(window, '1' + i);
        ExpectWarning((i < 5 ? MissingProgram : MissingFile) + menu.programs[i], "program");
    }
    for (int i = 0; i < 7; i++) {
        Click(1201 + i);
        ExpectWarning(MissingFile + menu.documents[i], "document");
    }
    kq::PostKeyDown(window, '7');
    ExpectWarning(MissingFolder, "product folder");
    // The folder named as a program or a document was not opened either.
    EXPECT_TRUE(kq::DrainPostedMessages(window, launcher.ThreadId()));
    EXPECT_EQ(folderWindows, kq::VisibleWindowsOfClass(L"ExplorerWClass"));
    EXPECT_TRUE(launcher.Running());
}

TEST_F(LaunchTest, ProductFolderOpensInTheShellOnlyWhenItIsAFolder)
{
    // A file of that name: the fixed warning, naming the default folder and no path.
    std::wstring product = home / L"Carpeta KQ \u00E1";
    ASSERT_TRUE(kq::MakeSmallFile(product));
    kq::FullMenu menu;
    menu.folder = product;
    for (int i = 0; i < 6; i++) menu.programs[i] = home / L"nada.exe";
    for (int i = 0; i < 7; i++) menu.documents[i] = home / L"nada.txt";
    {
        kq::Launcher first;
        ASSERT_TRUE(kq::WriteFullMenu(home.Path(), menu));
        ASSERT_TRUE(first.Start(home.Path()));
        window = first.WaitForMainWindow();
        ASSERT_TRUE(window != NULL);
        Click(1107);
        HWND box = kq::WaitForMessageBox(window);
        ASSERT_TRUE(box != NULL);
        EXPECT_EQ(std::wstring(MissingFolder), kq::MessageBoxText(box));
        EXPECT_EQ(BoxIcon::Warning, kq::MessageBoxIcon(box));
        EXPECT_TRUE(kq::PressMessageBoxButton(box, IDOK));
        first.CloseWindows();
        EXPECT_EQ(0u, first.WaitForExit());
    }

    // A folder: the shell's file browser opens on it and nothing is reported.
    ASSERT_TRUE(DeleteFileW(product.c_str()));
    ASSERT_TRUE(CreateDirectoryW(product.c_str(), NULL));
    std::vector<HWND> before = kq::VisibleWindowsOfClass(L"ExplorerWClass");
    Start(menu);
    kq::PostKeyDown(window, '7');
    HWND opened = kq::WaitForNewWindow(L"ExplorerWClass", before);
    ASSERT_TRUE(opened != NULL);
    EXPECT_NE(std::wstring::npos, kq::TextOf(opened).find(L"Carpeta KQ \u00E1")) << Narrow(kq::TextOf(opened));
    EXPECT_TRUE(kq::FindMessageBox(window) == NULL);
    EXPECT_TRUE(kq::CloseForeignWindow(opened));
}

}  // namespace
