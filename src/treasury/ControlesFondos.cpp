/*
 * Checks the date and party fields of the funds windows, telling the user what is wrong and
 * returning whether the field may be accepted.
 */
#include "ControlesFondos.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "clsConexion.h"

#include <QLineEdit>

namespace RutinasPemrin {

int ValidoFechaMascara(const EditFecha &campo)
{
    // Only a completely typed date is judged; a partly typed one gives 0, as an empty one does.
    if (!campo.Completa() || campo.Valor().isValid())
        return 0;
    Dialogos::MsgBox(QStringLiteral("Fecha Inválida"), Dialogos::Icono::Exclamacion,
                     QStringLiteral("Control de Fecha"));
    return 1;
}

bool DejoFecha(EditFecha &campo, const QWidget *cancelar)
{
    // The cancel button is tested first, so that leaving towards it shows no message. With a null
    // button the date is checked on every exit.
    if ((cancelar != nullptr && cancelar->hasFocus()) || ValidoFechaMascara(campo) == 0)
        return true;
    RutinasGenerales::DoyFoco(&campo);
    return false;
}

bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QLineEdit &nombre)
{
    // Any kind other than "C" or "P" returns before the database is queried.
    const QString t = tipo.trimmed();
    if (t != QLatin1String("C") && t != QLatin1String("P"))
        return false;
    const bool cliente = t == QLatin1String("C");
    Recordset rst;
    const bool existe =
        RutinasBaseDatos::AbroRecordset(
            rst,
            cliente ? QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO = ?")
                    : QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(numero)}, ConexionGestion->TipoDeCursor,
            ConexionGestion->UbicacionCursor, *ConexionGestion) != 0;
    if (!existe) {
        Dialogos::MsgBox(QStringLiteral("El Código no existe"), Dialogos::Icono::Informacion,
                         cliente ? QStringLiteral("Clientes") : QStringLiteral("Proveedores"));
        return false;
    }
    // A name already in the field is kept, even if it differs from the one on record.
    if (nombre.text().trimmed().isEmpty())
        nombre.setText(rst.Texto(QStringLiteral("RAZONSOC")).left(20));
    return true;
}

} // namespace RutinasPemrin
