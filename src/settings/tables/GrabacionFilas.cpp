/*
 * Writes a list of coded-table rows as one unit: Grabo loads each row's values into shared
 * parameter arrays, has GraboTablas write the row, and commits after the last one.
 */
#include "GrabacionFilas.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace GrabacionFilas {

QString OperacionPara(const QString &almacenada)
{
    // A stored row made of blanks is not an empty text, so it gives "U".
    return almacenada.isEmpty() ? QStringLiteral("I") : QStringLiteral("U");
}

bool Grabo(const QList<Fila> &filas, const QString &titulo, const QString &aviso)
{
    Transaccion transaccion(Gestion());
    bool escrito = true;
    for (const Fila &f : filas) {
        // The arrays outlive each row, so without this a row could carry values of the one before;
        // alfa[0] goes to ParametrosTexto[1].
        RutinasGenerales::LimpioParametros();
        for (int n = 0; n < f.alfa.size(); ++n)
            RutinasGenerales::ParametrosTexto[n + 1] = f.alfa[n];
        for (int n = 0; n < f.nume.size(); ++n)
            RutinasGenerales::ParametrosNumero[n + 1] = f.nume[n];
        if (!RutinasDorsel::GraboTablas(f.operacion, f.clave,
                                        Dialecto::SinBlancosFinales(f.funcion))) {
            escrito = false;
            break;
        }
    }
    if (!escrito || !transaccion.commit()) {
        // Undone before the message, so the transaction is not held open while the user reads it;
        // a failed commit ends here too.
        transaccion.rollback();
        Dialogos::MsgBox(aviso, Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

} // namespace GrabacionFilas
