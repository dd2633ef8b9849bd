// quibo-chart-writer OUT: derives the built-in strategy charts and writes the
// header that holds them, touching OUT only when it changes so that nothing
// rebuilds for nothing.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/parallel.h"
#include "tools/strategy/built_in_charts.h"
#include "tools/strategy/chart_search.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quibo-chart-writer OUT\n";
        return 2;
    }
    using namespace quibo::analyze;
    const int threads = quibo::AllCores();
    const FinalHandTables tables(FullDeck(), threads);
    const std::string header = BuiltInChartsHeader(tables, threads, ChartSearchOptions{}.maxLines);
    std::stringstream old;
    old << std::ifstream(argv[1]).rdbuf();
    if (old.str() == header) return 0;
    std::ofstream out(argv[1]);
    out << header;
    return out.good() ? 0 : 1;
}
