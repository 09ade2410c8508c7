#pragma once
// Paints a grid's print job onto pages (a printer or a PDF), with its header and footer.
#include "platform/ui/Grid.h"

class QPagedPaintDevice;

namespace qthost {

// Lays the job out page by page on the device: header, column headers, rows, footer. Returns
// the number of pages. Print codes: "/n" new line; "/l", "/c", "/r" left, centred, right text;
// "/p" page number; "/fn\"Arial\"" font, "/fz\"10\"" size, "/fb1" "/fb0" bold, "/fi1" "/fi0"
// italic, "/fu1" "/fu0" underline; other codes are left out.
int paintGridJob(QPagedPaintDevice& device, const ui::GridPrintJob& job);

}  // namespace qthost
