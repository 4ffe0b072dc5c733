// Writes the .frm + .frx test forms into a folder: frx_corpus FOLDER.
#include <iostream>

#include "frx_corpus.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: frx_corpus FOLDER\n";
    return 2;
  }
  morphel::frx_corpus::WriteCorpus(argv[1]);
  return 0;
}
