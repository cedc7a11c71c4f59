/*
 * Lists the news, latest date first and at most `longestList` items.
 */
#include "server/Endpoints.h"

namespace orlena::server {

Json information(Call& call) {
    return call.database.rows("SELECT info, date FROM news ORDER BY date DESC, id DESC LIMIT ?1",
                              longestList);
}

}  // namespace orlena::server
