/*
 * Turns a refusal into a response whose status is the fault's own number.
 */
#include "service/api/exchange.h"

#include "base/json_writer.h"

namespace service {

Response Response::to(const Refusal& refusal) {
    return {static_cast<int>(refusal.fault), base::JsonObject().add("error", refusal.what()).text()};
}

}  // namespace service
