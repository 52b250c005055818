/*
 * Writes a header line, then one line of plain numbers per match.
 */
#include "sim/SimCsv.h"

namespace daub {

void SimCsv::Write(std::ostream& out, const std::vector<SimRow>& rows) {
  out << "index,seed,total";
  for (const std::string& name : SimRow::LedgerNames()) out << ',' << name;
  out << ",boostersUsed,usedExtraTime,usedDoubleScore,usedDaubAnywhere,usedSelectExtraBall,taps,frames,"
         "finished\n";
  for (const SimRow& r : rows) {
    out << r.index << ',' << r.seed << ',' << r.total;
    // Values go out by position, so the ledger must be in the order of LedgerNames to match the
    // header.
    for (int v : r.ledger) out << ',' << v;
    out << ',' << r.boostersUsed;
    for (int v : r.boostersByKind) out << ',' << v;
    out << ',' << r.taps << ',' << r.frames << ',' << (r.finished ? 1 : 0) << '\n';
  }
}

}  // namespace daub
