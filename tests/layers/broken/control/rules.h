// Includes Qt in a Qt-free layer.
#include <QString>
