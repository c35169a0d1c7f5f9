/*
 * Checks, completes, saves and deletes inventory counts over ConexionGestion. ValidoArticulo comes
 * first, since DespachoDe and PartidaDe decide from the article it reads which key parts are kept;
 * the completed count then goes to Grabo. Grabo and Elimino work on the caller's ClsInventar,
 * which for a change or a deletion must already hold the count's key.
 */
#include "TomaInventario.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsInventar.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace TomaInventario {

bool ValidoArticulo(const QString &codigo, ClsArticulo &articulo, const QString &titulo)
{
    articulo.setConexionActiva(*ConexionGestion);
    // A blank code is refused without a read and without a message from here.
    if (codigo.trimmed().isEmpty() || !articulo.Leer(codigo.trimmed(), true))
        return false;
    if (articulo.INVENTARIO() != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("Articulo No Corresponde Inventario"),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    return true;
}

QString DespachoDe(const ClsArticulo &articulo, const QString &tipeado)
{
    return articulo.DESPACHO() == QLatin1String("S") ? tipeado.trimmed() : kSinDespacho;
}

QString PartidaDe(const ClsArticulo &articulo, const QString &tipeado)
{
    return articulo.PARTIDA() == QLatin1String("S") ? tipeado.trimmed() : kSinDespacho;
}

std::array<QString, 15> TitulosTalle(const QString &curva)
{
    // The curve fills exactly 5 characters of the key, padded or cut: curve "AB" asks for "SI191AB
    // 1".
    const QString fila = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    std::array<QString, 15> t;
    // Caption 2 takes characters 8 to 11; past the end of a short row mid gives an empty text,
    // which leaves that size blank.
    for (int i = 0; i < 15; ++i)
        t[std::size_t(i)] = fila.mid(i * 4, 4).trimmed();
    return t;
}

void CompletoCantidades(Conteo &conteo, const std::array<QString, 15> &titulos, bool talles)
{
    if (!talles)
        return;
    double suma = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        // A quantity left in a size the curve lacks must not enter the total: 4, 6 and a
        // captionless 3 give 10 units.
        if (titulos[i].isEmpty())
            conteo.talles[i] = 0;
        suma += conteo.talles[i];
    }
    conteo.unidades = RutinasGenerales::RedondeoDecimales(suma, DatosGenerales.DecimalCantidades);
    conteo.bultos = 0;
}

bool Grabo(const Conteo &conteo, bool nuevo, ClsInventar &registro)
{
    clsConexion &cn = *ConexionGestion;
    registro.setConexionActiva(cn);
    Transaccion transaccion(cn);
    if (!transaccion.Iniciada())
        return false;
    if (nuevo) {
        if (registro.Existe(conteo.articulo, conteo.deposito, conteo.despacho, conteo.partida,
                            true))
            return false;
        registro.Limpiar();
        registro.setArticulo(conteo.articulo);
        registro.setDeposito(conteo.deposito);
        registro.setDESPACHO(conteo.despacho);
        registro.setPartida(conteo.partida);
    }
    // Taken once a new count has its key and before the date and quantities are set, so a failed
    // write or commit can return the record to this point.
    const auto conocido = registro.LoConocido();
    registro.setFecha(conteo.fecha);
    registro.setStock(conteo.unidades);
    registro.setBULTOS(conteo.bultos);
    for (int i = 0; i < 15; ++i)
        registro.setSTKTALLE(i, conteo.talles[std::size_t(i)]);
    // Asked for before Grabar, while the new values are set but not yet written; a new count has
    // no earlier values to compare.
    const QString cambios = nuevo ? QString() : registro.Diferencias();
    bool bien = registro.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    if (bien) {
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TI"), nuevo ? QStringLiteral("N") : QStringLiteral("M"),
            registro.Articulo() + registro.Deposito() + registro.DESPACHO() + registro.Partida(),
            cambios, QStringLiteral("INVENTAR"));
        bien = transaccion.commit();
    }
    if (!bien) {
        transaccion.rollback();
        registro.VuelvoA(conocido);
    }
    return bien;
}

bool Elimino(ClsInventar &registro)
{
    clsConexion &cn = *ConexionGestion;
    registro.setConexionActiva(cn);
    // Built while the record still holds the count, so the audit key does not depend on what
    // Eliminar leaves in it.
    const QString clave =
        registro.Articulo() + registro.Deposito() + registro.DESPACHO() + registro.Partida();
    Transaccion transaccion(cn);
    // The audit row follows the delete inside its transaction: a delete undone leaves none.
    bool bien = transaccion.Iniciada() && registro.Eliminar();
    if (bien) {
        RutinasSarvel::GraboAuditoria(QStringLiteral("TI"), QStringLiteral("E"), clave, {},
                                      QStringLiteral("INVENTAR"));
        bien = transaccion.commit();
    }
    if (!bien)
        transaccion.rollback();
    return bien;
}

} // namespace TomaInventario
