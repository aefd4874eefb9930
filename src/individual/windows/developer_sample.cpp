#include "individual/windows/developer_sample.h"

#include "shell/program.h"

namespace varno::individual {

void GenerateSampleData(Program& program) { (void)program; }

}  // namespace varno::individual
