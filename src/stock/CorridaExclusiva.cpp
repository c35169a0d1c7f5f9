#include "CorridaExclusiva.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace CorridaExclusiva {

namespace {

// The key of the mark among the program's advisory locks: "TMOXINV" in its bytes.
constexpr qint64 kClave = 0x544D4F58494E56;

} // namespace

bool Tomo(clsConexion &cn, const QString &titulo)
{
    if (Dialecto::Motor(cn.TipoDeBase) != QLatin1String("POSTGRESQL"))
        return true;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT pg_try_advisory_xact_lock(?)"),
                                    {kClave}, 0, 0, cn);
    if (rst.Abierto() && !rst.Eof() && rst.Fields(0).toBool())
        return true;
    Dialogos::MsgBox(kOcupada, Dialogos::Icono::Exclamacion, titulo);
    return false;
}

} // namespace CorridaExclusiva
