#include "platform/os/ProcessEnd.h"

#include "platform/os/EndRequest.h"
#include "platform/os/ProcessDeadline.h"

void BeginProcessEnd() {
    ArmProcessEndLimit(1);
    EndRequest::Request();
}
