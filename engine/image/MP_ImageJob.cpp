/*
 * Defines the one shared job block and its reset, which links the task record back to the block.
 */
#include "engine/image/MP_ImageJob.h"

namespace MP_ImageUtil {

MP_JobBlock g_JobBlock = {};

MP_JobBlock& MP_ResetJobBlock()
{
    g_JobBlock = MP_JobBlock{};
    g_JobBlock.task.job = &g_JobBlock;
    return g_JobBlock;
}

} // namespace MP_ImageUtil
