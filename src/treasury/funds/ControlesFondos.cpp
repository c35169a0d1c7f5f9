#include "ControlesFondos.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "clsConexion.h"

namespace RutinasPemrin {

int ValidoFechaMascara(const EditFecha &campo)
{
    if (!campo.Completa() || campo.Valor().isValid())
        return 0;
    Dialogos::MsgBox(QStringLiteral("Fecha Inválida"), Dialogos::Icono::Exclamacion,
                     QStringLiteral("Control de Fecha"));
    return 1;
}

bool DejoFecha(EditFecha &campo, const QWidget *cancelar)
{
    if ((cancelar != nullptr && cancelar->hasFocus()) || ValidoFechaMascara(campo) == 0)
        return true;
    RutinasGenerales::DoyFoco(&campo);
    return false;
}

QDate SumoDiasHabiles(const QDate &fecha, int dias)
{
    QDate d = fecha;
    for (int n = 0; n < dias;) {
        d = d.addDays(1);
        if (d.dayOfWeek() < Qt::Saturday)
            ++n;
    }
    return d;
}

bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QString &nombre)
{
    const bool cliente = tipo.trimmed() == QLatin1String("C");
    if (!cliente && tipo.trimmed() != QLatin1String("P"))
        return false;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    const bool existe =
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RAZONSOC FROM ") +
                (cliente ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")) +
                QStringLiteral(" WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(numero)}, cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0;
    if (!existe) {
        Dialogos::MsgBox(QStringLiteral("El Código no existe"), Dialogos::Icono::Informacion,
                         cliente ? QStringLiteral("Clientes") : QStringLiteral("Proveedores"));
        return false;
    }
    nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    return true;
}

} // namespace RutinasPemrin
