// What a window shows, read back from the X server: the picture the right way up and in its
// colours, whether frames reach the window through its framebuffer or through the swap.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/gl/GLES.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/gl/WindowSurface.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

/// A display server of the test's own, gone with it.
class XServer {
 public:
  XServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24", "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(ready[1]);
    // The server writes its display number once it accepts clients; end of file means it failed.
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number_ += c;
    close(ready[0]);
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::string display() const { return number_.empty() ? "" : ":" + number_; }

 private:
  pid_t pid_ = -1;
  std::string number_;
};

/// The window's contents as the server holds them.
Bitmap shownBy(const std::string& display, SDL_Window* window, const std::filesystem::path& file) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  const std::string command = "xwd -display " + display + " -silent -id " + std::to_string(info.info.x11.window) +
                              " | convert xwd:- png:'" + file.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return PngCodec::read(file);
}

void expectRgb(const Bitmap& picture, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const auto* p = picture.row(y) + static_cast<std::size_t>(x) * 4;
  EXPECT_EQ(p[0], r) << x << "," << y;
  EXPECT_EQ(p[1], g) << x << "," << y;
  EXPECT_EQ(p[2], b) << x << "," << y;
}

TEST(WindowSurfaceRender, TheWindowShowsThePictureUprightInItsColoursThroughEitherWay) {
  if (std::system("command -v Xvfb >/dev/null && command -v xwd >/dev/null && command -v convert >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, xwd or convert is missing";
  }
  XServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("WAYLAND_DISPLAY");
  test::TempDir dir;
  // Left running to the end: quitting unloads the X libraries SDL loaded, and the leak checker
  // could no longer tell their allocations from ours.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const char* way : {"shared", "swap"}) {
    SCOPED_TRACE(way);
    setenv("VELKOR_WINDOW_PRESENT", way, 1);
    {
      WindowSurface window("test", 64, 40);
      EXPECT_EQ(window.presentsThroughFramebuffer(), std::string(way) == "shared");
      EXPECT_EQ(window.keepsPresentedPicture(), window.presentsThroughFramebuffer());
      window.makeCurrent();
      glViewport(0, 0, 64, 40);
      glClearColor(1, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      // The top left quarter blue: GL's rows count from the bottom.
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 20, 32, 20);
      glClearColor(0, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      window.present();
      // A round trip on the window's connection: the server has taken the picture before it answers.
      int x = 0, y = 0;
      SDL_GetGlobalMouseState(&x, &y);
      const Bitmap shown = shownBy(server.display(), window.window(), dir / (std::string(way) + ".png"));
      ASSERT_EQ(shown.width, 64);
      ASSERT_EQ(shown.height, 40);
      expectRgb(shown, 4, 4, 0, 0, 255);
      expectRgb(shown, 60, 4, 255, 0, 0);
      expectRgb(shown, 4, 36, 255, 0, 0);
      if (window.keepsPresentedPicture()) {
        const Bitmap kept = window.readPixels();
        expectRgb(kept, 4, 4, 0, 0, 255);
        expectRgb(kept, 60, 36, 255, 0, 0);
      }
    }
  }
  unsetenv("VELKOR_WINDOW_PRESENT");
}

}  // namespace
}  // namespace velkor::platform
