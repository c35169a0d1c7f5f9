#pragma once

#include <QString>

#include <functional>

class clsConexion;

// Where to make a run fail: the place, among the statements that the run makes on the
// connection (counted as ConexionQueFalla counts them), of the `vez`-th one that begins with
// the text given (from 1; 0 the last). The run is made once inside an outer transaction that is
// rolled back, so that nothing of it stays. 0 when no statement begins so.
int LugarDeSentencia(clsConexion &cn, const std::function<void()> &corrida, const QString &inicio,
                     int vez = 0);
