/*
 * Takes a hand-entered fund movement from its key to its final acceptance. GraboCabecera completes
 * the key, stores a header carrying a provisional text and advances the counter if the proposed
 * number was kept; lines are then added under that key in MOVFDOSI, and AceptoMovimiento replaces
 * the text once they balance. Totales can be kept up line by line with Sumo or read from the
 * database with TotalesDe, and both must apply the same signs. The key's order of fields is shared
 * by the queries and their values.
 */
#include "MovimientoFondos.h"

#include "Auditoria.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "GrabacionRegistro.h"
#include "MantenimientoValores.h"
#include "NumeracionSugerida.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace MovimientoFondos {

namespace {

const QString kTituloMovimientos = QString::fromLatin1(kTitulo);

void informo(const QString &mensaje)
{
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, kTituloMovimientos);
}

// Pads but never cuts: "7" with width 4 gives "0007", while a longer text comes back whole.
QString cifras(const QString &texto, int ancho)
{
    return texto.trimmed().rightJustified(ancho, QLatin1Char('0'));
}

// posicion counts from 1, as the table positions do, and must lie inside the text. Anything but a
// digit reads as 0, which callers take as not set.
int digito(const QString &funcion, int posicion)
{
    const QChar c = funcion.at(posicion - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

} // namespace

// The parts are joined without separators or padding, so branch and number should already be
// zero-filled for the key to keep fixed positions.
QString ClaveAuditoria(const Clave &clave)
{
    return clave.fecha.toString(QStringLiteral("yyyyMMdd")) + clave.codigo + clave.casa +
           clave.numero + clave.letra;
}

QVariantList ValoresClave(const Clave &clave)
{
    using RutinasBaseDatos::ValorTexto;
    return {clave.fecha, ValorTexto(clave.codigo), ValorTexto(clave.casa), ValorTexto(clave.numero),
            ValorTexto(clave.letra)};
}

// The order of the placeholders must match ValoresClave; changing one alone would bind values to
// the wrong columns.
QString DondeClave()
{
    return QStringLiteral(" WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND "
                          "LETRA = ?");
}

void Totales::Sumo(bool resta, const QString &dh, double local, double extranjero)
{
    const bool debito = dh == QLatin1String("D");
    // Debits add and credits subtract, and taking a line out flips the sign. Removing a credit of
    // 100 gives -1 * -1 = 1, so saldoML rises by 100 while creditos falls by 100.
    const double signo = (debito ? 1.0 : -1.0) * (resta ? -1.0 : 1.0);
    saldoML =
        RutinasGenerales::RedondeoDecimales(saldoML + local * signo, DatosGenerales.DecimalImporte);
    // Rounding at each step is what lets Balancea compare with exactly zero.
    saldoME = RutinasGenerales::RedondeoDecimales(saldoME + extranjero * signo, 2);
    double &total = debito ? debitos : creditos;
    total = RutinasGenerales::RedondeoImportes(total + (resta ? -local : local));
}

// Any DH other than "D" counts as a credit here, as it does in Sumo, so the stored and the running
// totals agree.
Totales TotalesDe(const Clave &clave)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT SUM(CASE WHEN DH = 'D' THEN IMPLOCAL ELSE 0 END) AS DEB, "
                       "SUM(CASE WHEN DH = 'D' THEN 0 ELSE IMPLOCAL END) AS CRE, "
                       "SUM(CASE WHEN DH = 'D' THEN IMPEXTR ELSE -IMPEXTR END) AS EXTR "
                       "FROM MOVFDOSI") +
            DondeClave(),
        ValoresClave(clave), ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor,
        *ConexionGestion);
    Totales t;
    if (rst.Eof())
        return t;
    t.debitos = RutinasGenerales::RedondeoImportes(rst.Fields(0).toDouble());
    t.creditos = RutinasGenerales::RedondeoImportes(rst.Fields(1).toDouble());
    t.saldoML =
        RutinasGenerales::RedondeoDecimales(t.debitos - t.creditos, DatosGenerales.DecimalImporte);
    t.saldoME = RutinasGenerales::RedondeoDecimales(rst.Fields(2).toDouble(), 2);
    return t;
}

bool EnPeriodo(const QDate &fecha)
{
    return fecha >= DatosGenerales.PeriodoFondos.IngresoDesde &&
           fecha <= DatosGenerales.PeriodoFondos.IngresoHasta;
}

QString RangoPermitido(bool soloHoy)
{
    const auto fecha = [](const QDate &f) {
        // A date that is not set shows as "(vacía)", so the message still tells the user which end
        // of the period is missing.
        return f.isValid() ? FormatoFecha::Texto(f) : QStringLiteral("(vacía)");
    };
    if (soloHoy)
        return QStringLiteral("El usuario sólo puede ingresar la fecha del día, ") +
               fecha(QDate::currentDate()) +
               QStringLiteral(" (se fija en Usuarios y Contraseñas, Movimientos de Fondos).");
    const PeriodoFondosArea &p = DatosGenerales.PeriodoFondos;
    return QStringLiteral("El período de Fondos va del ") + fecha(p.IngresoDesde) +
           QStringLiteral(" al ") + fecha(p.IngresoHasta) +
           QStringLiteral(" (se fija en Opciones > Contabilidad, Control de Fechas).");
}

Codigo LeoCodigo(const QString &codigo)
{
    Codigo c;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty())
        return c;
    c.existe = true;
    // mid counts from 0 and the table's positions from 1, so position 16 is offset 15. A code
    // without a row returns earlier with existe false and the defaults.
    c.tipo = f.mid(15, 2);
    c.casilla = digito(f, 19);
    c.copias = digito(f, 21);
    c.efe = f.mid(82, 3);
    c.cuentaDefecto = f.mid(85, 12).trimmed();
    c.valorDefecto = f.mid(98, 2).trimmed();
    return c;
}

QString ProponoNumero(const QString &codigo, const QString &casa)
{
    const Codigo c = LeoCodigo(codigo);
    if (!c.existe || c.casilla == 0)
        return {};
    // The counters' row is found by the code's type and the branch in four digits, so codes
    // sharing type and counter slot share their numbering.
    const QString f =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091") + c.tipo + cifras(casa, 4));
    if (f.isEmpty())
        return QStringLiteral("00000001");
    // Past 99999999 there is no next number in the field's eight digits: nothing is proposed.
    const qint64 actual = f.mid(c.casilla * 8 - 8, 8).trimmed().toLongLong();
    // casilla picks one of the row's eight-digit slots: slot 2 starts at offset 2 * 8 - 8 = 8. A
    // slot that does not hold a number reads as 0.
    return MantenimientoValores::Siguiente(NumeracionSugerida::OchoCifras(qAbs(actual)),
                                           kTituloMovimientos);
}

Cabecera VerificoCabecera(Clave &clave)
{
    // Checks stop at the first missing part, so the user gets one message at a time, and the key
    // is only changed once all three are present.
    if (clave.casa.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta Número de Casa."));
        return Cabecera::FaltaCasa;
    }
    if (clave.letra.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta Letra."));
        return Cabecera::FaltaLetra;
    }
    if (clave.numero.trimmed().isEmpty()) {
        informo(QStringLiteral("Falta Número de Comprobante."));
        return Cabecera::FaltaNumero;
    }
    clave.casa = cifras(clave.casa, 4);
    clave.numero = cifras(clave.numero, 8);
    return Cabecera::Completa;
}

Cabecera GraboCabecera(Clave &clave, const QString &numeroPropuesto)
{
    // Zero-filling comes first because both the duplicate check and the comparison with the
    // proposed number need the key in its stored form: "15" must already be "00000015".
    if (const Cabecera c = VerificoCabecera(clave); c != Cabecera::Completa)
        return c;
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    if (cabeza.Existe(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra)) {
        informo(QStringLiteral("Ya existe un Movimiento con esa numeración."));
        return Cabecera::Existente;
    }
    // Forced: the header must be stored alone whatever the base ini says of transactions.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return Cabecera::Fallo;
    // A number the user typed instead of the proposed one leaves the counter alone. Returning
    // before the commit abandons the transaction, so the counter and header stand or fall
    // together.
    if (clave.numero == numeroPropuesto &&
        !OperacionesMovimientos::ActNumeracion(clave.codigo, clave.casa))
        return Cabecera::Fallo;
    // The record is emptied after the existence check and before the key is set, so only the
    // fields assigned here differ from a blank header.
    cabeza.Limpiar();
    OperacionesMovimientos::PongoClave(cabeza, clave);
    cabeza.setTexto(QString::fromLatin1(kEnProceso));
    cabeza.setORIGMOV(QStringLiteral("MF"));
    if (!cabeza.Grabar(QStringLiteral("I")) || !transaccion.commit())
        return Cabecera::Fallo;
    return Cabecera::Grabada;
}

Aceptacion AceptoMovimiento(const Clave &clave, const Texto &mostrado, const Texto &tipeado,
                            const QString &modo)
{
    // The window's running totals can be stale after a failed write; the stored lines decide.
    if (!TotalesDe(clave).Balancea()) {
        informo(QStringLiteral("El Movimiento No Balancea."));
        return Aceptacion::NoBalancea;
    }
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Movimiento ") + clave.codigo + QLatin1Char(' ') +
                                    clave.casa + QLatin1Char('-') + clave.numero,
                                kTituloMovimientos);
    ClsMovfdosc cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    if (!cabeza.Leer(clave.fecha, clave.codigo, clave.casa, clave.numero, clave.letra, true))
        return Aceptacion::Fallo;
    // These two records carry only the text and its code, before and after the user's typing;
    // TomoCambios compares them and applies the difference to the header just read.
    ClsMovfdosc mostrada;
    ClsMovfdosc tipeada;
    mostrada.setTexto(mostrado.texto);
    mostrada.setCod(mostrado.cod);
    tipeada.setTexto(tipeado.texto);
    tipeada.setCod(tipeado.cod);
    if (!cabeza.TomoCambios(mostrada, tipeada)) {
        GrabacionRegistro::AvisoCambioAjeno(*ConexionGestion, kTituloMovimientos,
                                            QStringLiteral("MOVFDOSC ") + ClaveAuditoria(clave));
        // Ends the save without writing; the answer only decides whether the window should read
        // the header again.
        return grabacion.Termino(false).releer() ? Aceptacion::Releer : Aceptacion::CambioAjeno;
    }
    cabeza.setFILLER(QStringLiteral("NOMOD"));
    // The && keeps the update from running when the save could not be started, and Termino still
    // gets the failure to close it. Its result then tells another workstation's change from a
    // plain failure.
    if (const auto r =
            grabacion.Termino(grabacion.Iniciada() && cabeza.Grabar(QStringLiteral("U")));
        !r)
        return r.releer()          ? Aceptacion::Releer
               : r.porOtroPuesto() ? Aceptacion::CambioAjeno
                                   : Aceptacion::Fallo;
    // Reached only after a successful save, so a refused or failed acceptance leaves no audit row.
    RutinasSarvel::GraboAuditoria(QStringLiteral("MF"), modo, ClaveAuditoria(clave), {},
                                  QStringLiteral("MOVFDOSC"));
    return Aceptacion::Aceptada;
}

} // namespace MovimientoFondos
