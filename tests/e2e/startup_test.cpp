// The launcher started for real, as a technician starts it on a new machine.
#include <gtest/gtest.h>
#include "driver.h"
#include "tests/common/default_menu.h"

namespace {

TEST(Startup, FirstStartWritesTheDefaultMenuAndExitsWithZero)
{
    kq::TempFolder folder(L"Taller Di\u00E1gnostico");
    kq::Launcher launcher;
    ASSERT_TRUE(launcher.Start(folder.Path())) << "cannot start " << std::string(kq::ExeUnderTest().begin(), kq::ExeUnderTest().end());
    std::wstring menu = folder / L"menu.ini";
    EXPECT_TRUE(kq::WaitFor([&] { return kq::ReadFileBytes(menu) == DefaultMenuFile; }, 15000))
        << kq::ReadFileBytes(menu);
    launcher.CloseWindows();
    EXPECT_EQ(0u, launcher.WaitForExit());
    EXPECT_EQ(std::string(DefaultMenuFile), kq::ReadFileBytes(menu));
}

}  // namespace
