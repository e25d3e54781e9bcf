// Whether the preview services make previews (1, the default) or not (0); callers switch it off
// around saves that must not make one.
#pragma once

extern int ActivePreview;
