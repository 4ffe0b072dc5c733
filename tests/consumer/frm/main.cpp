// The README's example as it stands there: a form file opened, shown and resized.
#include <morphel/frm/open_form.h>
#include <morphel/sim/runtime.h>

#include <cstdio>

int main(int argc, char** argv) {
  morphel::sim::Runtime runtime;
  auto opened = morphel::frm::OpenForm(argc > 1 ? argv[1] : "Form1.frm", runtime);
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());  // file and line
    return 1;
  }
  opened->form().Show();                  // Load, then the first Resize
  opened->form().UserResize(9000, 7000);  // every control follows
}
