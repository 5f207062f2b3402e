#include <benchmark/benchmark.h>

#include <vector>

#include "support/remote_player.h"
#include "support/sandbox.h"

namespace service {
namespace {

using base::JsonObject;

/// A request that asks for little, at a table among many that nobody sits at: it should cost the same
/// whatever their number. Straight to the services, without a socket.
void CheapRequestAmongEmptyTables(benchmark::State& state) {
    const support::Sandbox sandbox;
    support::LocalServices services;
    support::RemotePlayer ann(services, "Ann");
    const TableId played = ann.findTable();
    ann.sit(played, 1);
    std::vector<TableId> excepted{played};
    while (excepted.size() <= static_cast<std::size_t>(state.range(0))) {
        const JsonObject body = JsonObject().add("table_scheme_id", 0).add("except_game_ids", excepted);
        excepted.push_back(ann.post("chinese-poker-games/get-id", body)["game_id"].asInt());
    }

    const JsonObject status = JsonObject().add("game_id", played);
    for (auto _ : state) {
        if (ann.post("statuses", status).status != 200) return state.SkipWithError("refused");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CheapRequestAmongEmptyTables)
    ->ArgName("empty_tables")
    ->Arg(0)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace service
