/*
 * Revalues the open balances of account vouchers at a closing date and one exchange rate, and
 * turns the differences into debit or credit notes. Proceso takes a snapshot of the heads, then
 * for each one reads the voucher, works out the difference, scales the voucher's breakdown to it
 * with calculoNota and, when the run writes, posts the note with graboNota. What is particular to
 * a side (tables, columns, extra rows) comes in through the data and callbacks of Lado. The
 * posting compares the balances with the snapshot, so a head that moved meanwhile is skipped.
 * Resultado gathers the outcome, which Fin shows.
 */
#include "SaldosImpagos.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PosteoDocumento.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <cmath>

namespace SaldosImpagos {

namespace {

void avisoNotas(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

bool brasil()
{
    return DatosGenerales.PAIS.trimmed() == QLatin1String("Z");
}

// Whether balances read again are the head's as selected, rounded as the selection rounds them.
bool mismosSaldos(const Cabeza &c, double ml, double me)
{
    // Exact equality of doubles works here because leoCabezas passed the selected balances through
    // these same two functions; unrounded sums could differ by floating-point noise alone.
    return RutinasGenerales::RedondeoImportes(ml) == c.saldoML &&
           RutinasGenerales::RedondeoDosDecimales(me) == c.saldoME;
}

// The heads of the range with their balances at the closing date, in key order.
std::vector<Cabeza> leoCabezas(const Lado &lado, const Pedido &p)
{
    const QString libro = lado.libro + QLatin1Char('.');
    const QString parte = libro + lado.columnaParte;
    // Values are bound by position: the closing date belongs to the first placeholder, and
    // whatever extends the condition afterwards has to append its values in the same order.
    QVariantList valores{p.fechaCierre};
    QString where = QStringLiteral(" WHERE ") + libro + lado.columnaFecha + QStringLiteral("<=?");
    where += RangoCodigos::Condicion(lado.tipo, parte, p.desde.trimmed(), p.hasta.trimmed(),
                                     valores, where);
    QString desde = QStringLiteral(" FROM ") + lado.libro;
    if (lado.seleccion)
        lado.seleccion(desde, where, valores);
    // A voucher and the rows applied to it share these three columns, so each group's signed sum
    // is what is still pending. A voucher of 1000 with sign 1 and an application of 400 with sign
    // -1 leave 600. The list also fixes the field positions read below: key in 0 to 2, sums in 3
    // and 4.
    const QString grupo = parte + QLatin1Char(',') + libro + QStringLiteral("CABEZA,") + libro +
                          QStringLiteral("CODCABEZA");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + grupo + QStringLiteral(",SUM(") + libro +
            QStringLiteral("TOTALML * ") + libro + QStringLiteral("SIGNOSALDO * ") + libro +
            QStringLiteral("SIGNO) AS SALML,SUM(") + libro + QStringLiteral("TOTALME * ") + libro +
            QStringLiteral("SIGNOSALDO * ") + libro + QStringLiteral("SIGNO) AS SALME") + desde +
            where + QStringLiteral(" GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + grupo,
        valores, 0, 0, *ConexionGestion);
    std::vector<Cabeza> cabezas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        cabezas.push_back({rst.Fields(0).toString().trimmed(), rst.Fields(1).toString(),
                           rst.Fields(2).toString(),
                           RutinasGenerales::RedondeoImportes(rst.Fields(3).toDouble()),
                           RutinasGenerales::RedondeoDosDecimales(rst.Fields(4).toDouble())});
    return cabezas;
}

std::optional<CodigoNota> leoCodigoNota(const QString &codigo)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    // A code with no table entry gives nothing; Proceso then lists the vouchers that needed it and
    // goes on with the others.
    if (f.isEmpty())
        return std::nullopt;
    // The entry is a fixed-width row. Padding it to 82 keeps every offset below inside the string,
    // the last field being 12 characters from 70; without it a short entry would make at(49) read
    // out of range.
    const QString fila = f.leftJustified(82);
    CodigoNota c;
    c.codigo = codigo;
    c.descripcion = fila.left(15).trimmed();
    c.tipo = fila.mid(15, 2);
    c.casilla = fila.mid(18, 1).toInt();
    const QChar asiento = fila.at(49);
    c.imputa = asiento == QLatin1Char('P') || asiento == QLatin1Char('O');
    c.modelo = fila.mid(50, 2);
    c.signoTexto = fila.mid(59, 1);
    // Only a minus sign makes the note negative; a blank or any other character counts as
    // positive.
    c.signo = c.signoTexto == QLatin1String("-") ? -1 : 1;
    c.cuenta = fila.mid(70, 12).trimmed();
    return c;
}

// The note of a head, or nothing when it comes out 0. `T` is the voucher's total in the note's
// currency, which the caller has found not 0.
std::optional<Nota> calculoNota(const Lado &lado, const Pedido &p, const Cabeza &c,
                                const ComprobanteDeCuenta &v, double diferencia, double total)
{
    Nota n;
    n.diferencia = diferencia;
    const bool local = p.modo == QLatin1String("1");
    RutinasSarvel::NotaDiferencia &i = n.importes;
    i.extranjera = !local;
    i.percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    // Rounds as Proceso rounds the difference in the same currency, so the amounts and the
    // difference are comparable.
    const auto redondeo = [local](double x) {
        return local ? RutinasGenerales::RedondeoImportes(x)
                     : RutinasGenerales::RedondeoDosDecimales(x);
    };
    const QString sufijo = n.sufijo();
    // The difference goes in without its sign, because the note's sign comes from its code. The
    // total keeps its own, so a voucher of -200 with a component of -50 and a difference of 20 has
    // a factor of -0.1 and a component of 5.
    const double factor = std::abs(diferencia) / total;
    double suma = 0;
    for (const Componente &k : lado.componentes) {
        const double importe =
            redondeo(v.Propiedad(QLatin1String(k.columna) + sufijo).toDouble() * factor);
        i.*k.miembro = importe;
        // In Brazil just these three columns make up the total. The other components are still
        // scaled and kept in the note, but do not count in it.
        const bool cuenta = brasil() ? (qstrcmp(k.columna, "GRAVT1") == 0 ||
                                        qstrcmp(k.columna, "NOGRAVT1") == 0 ||
                                        qstrcmp(k.columna, "PERCIVA") == 0)
                                     : k.sumaTotal;
        if (cuenta)
            suma += importe;
    }
    double percML = 0, percME = 0;
    // The currency the note is not in gets a factor of 0, and only the perception sum of the
    // note's own currency is read back.
    RutinasDorsel::CargoPercepcionesConFactor(lado.tipo, c.parte, c.cabeza, c.codigo,
                                              i.percepciones, local ? factor : 0,
                                              local ? 0 : factor, percML, percME);
    i.percepcionIB = redondeo(local ? percML : percME);
    if (!brasil())
        suma += i.percepcionIB;
    // The total is the sum of the rounded parts, so that the note adds up, and may miss the
    // difference by cents. In foreign currency, a voucher of 300 made of three counted components
    // of 100 and a difference of 10 gives 3.33 each and a total of 9.99.
    i.total = redondeo(suma);
    if (i.total == 0) {
        // A voucher without a breakdown: the whole scaled total is untaxed.
        i.total = i.noGravado = redondeo(total * factor);
    }
    if (i.total == 0)
        return std::nullopt;
    RutinasDorsel::CargoTasasConFactor(lado.tipo, c.parte, c.cabeza, c.codigo, i.tasasML,
                                       i.tasasME, local ? factor : 0, local ? 0 : factor);
    return n;
}

// Proceso goes on to the next head after Omitida and stops the run after Fallida.
enum class Grabacion { Hecha, Omitida, Fallida };

// The note's posting: the head held and its balances at the closing date read again (a head
// paid, applied or revalued meanwhile by another workstation or run is left as it is now), the
// next free number of the note's slot taken under the numbering row's lock (a note undone gives
// it back; numbers passed over are not told, the run revalues many heads unattended), the note,
// its application under the voucher, its rates, perceptions and what the side adds. Fallida
// when a step failed (it has told why), everything of the note undone.
Grabacion graboNota(const Lado &lado, const Pedido &p, const Cabeza &c,
                    const ComprobanteDeCuenta &v, const CodigoNota &codigo, const Nota &n,
                    const QString &sucursal, QString &numero)
{
    // Set by the first step alone. It tells a head that moved from a failed write, since both end
    // the posting without registering it.
    bool cambiada = false;
    const RutinasSarvel::NotaDiferencia &i = n.importes;
    const QString sufijo = n.sufijo();
    const QString letra = v.Propiedad(QStringLiteral("LETRA")).toString();
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    // The steps depend on their order: the balances are checked before a number is taken, and
    // `numero`, shared by reference, is filled by the second step and read by the later ones.
    posteo.escritores = {
        [&] {
            std::unique_ptr<FilaLibroCuenta> libro = lado.fila();
            double ml = 0, me = 0;
            // The read takes the same closing date as the selection, so movements dated later do
            // not count as a change. A head that can't be read is treated as changed, and its
            // balances are then not compared.
            cambiada = !libro->SaldosBloqueados(c.parte, c.cabeza, c.codigo, ml, me,
                                                p.fechaCierre) ||
                       !mismosSaldos(c, ml, me);
            return !cambiada;
        },
        [&] {
            QString clave = QStringLiteral("SI091") + codigo.tipo + sucursal + letra;
            int casilla = codigo.casilla;
            const QString ocho = RutinasDorsel::ProximoNumeroLibre(
                lado.tipo, clave, casilla, c.parte, sucursal, codigo.codigo, v.NROINTERNO(),
                v.CODIGO(), letra, codigo.tipo, QString());
            // The note's number is the branch followed by the number found; an empty answer fails
            // the step and leaves `numero` empty.
            numero = ocho.isEmpty() ? QString() : sucursal + ocho;
            return !ocho.isEmpty();
        },
        [&] {
            std::unique_ptr<ComprobanteDeCuenta> nota = lado.comprobante();
            nota->setPropiedad(lado.columnaParte, c.parte);
            nota->setPropiedad(QStringLiteral("NROINTERNO"), numero);
            nota->setPropiedad(QStringLiteral("NROREAL"), numero);
            nota->setPropiedad(QStringLiteral("CODIGO"), codigo.codigo);
            for (const QString &f : lado.fechasNota)
                nota->setPropiedad(f, p.fechaCierre);
            for (const QString &columna : lado.copiadasNota)
                nota->setPropiedad(columna, v.Propiedad(columna));
            // Set after the copied columns, so the note's own sign and currencies prevail over the
            // voucher's if a side copies those too.
            nota->setPropiedad(QStringLiteral("SIGNO"), codigo.signo);
            nota->setPropiedad(QStringLiteral("SIGNOSALDO"), 1);
            nota->setPropiedad(QStringLiteral("MONEDAIMP"), i.moneda());
            nota->setPropiedad(QStringLiteral("MONEDAORIG"), i.moneda());
            for (const Componente &k : lado.componentes)
                nota->setPropiedad(QLatin1String(k.columna) + sufijo, i.*k.miembro);
            nota->setPropiedad(QStringLiteral("PERCIB") + sufijo, i.percepcionIB);
            nota->setPropiedad(QStringLiteral("TOTAL") + sufijo, i.total);
            // Runs last before the insert, so the side sees the note filled in and can still
            // replace a value.
            if (lado.completoNota)
                lado.completoNota(*nota, v, p);
            return lado.insertoNota(*nota);
        },
        [&] {
            std::unique_ptr<FilaLibroCuenta> aplicacion = lado.fila();
            aplicacion->setPropiedad(lado.columnaParte, c.parte);
            // The row hangs from the settled voucher and names the note as what is applied. Its
            // sign and total are the note's, so the next sum over this head already includes the
            // difference.
            aplicacion->setCabeza(c.cabeza);
            aplicacion->setCODCABEZA(c.codigo);
            aplicacion->setAPLICADO(numero);
            aplicacion->setCODAPLICAD(codigo.codigo);
            aplicacion->setNroReal(numero);
            for (const QString &columna : lado.copiadasAplicacion)
                aplicacion->setPropiedad(columna, v.Propiedad(columna));
            for (const QString &f : lado.fechasAplicacion)
                aplicacion->setPropiedad(f, p.fechaCierre);
            aplicacion->setMONEDAORIG(i.moneda());
            aplicacion->setSigno(codigo.signo);
            aplicacion->setSIGNOSALDO(1);
            aplicacion->setPropiedad(QStringLiteral("TOTAL") + sufijo, i.total);
            if (lado.completoAplicacion)
                lado.completoAplicacion(*aplicacion, v);
            return aplicacion->Grabar(QStringLiteral("I"));
        },
        [&] {
            return RutinasDorsel::GraboTasasComprobante(lado.tipo, c.parte, numero, codigo.codigo,
                                                        i.tasasML, i.tasasME, QString());
        },
        [&] {
            return RutinasDorsel::GraboPercepcionesComprobante(lado.tipo, c.parte, numero,
                                                               codigo.codigo, i.percepciones);
        },
        [&] { return !lado.despues || lado.despues(c, numero, codigo, n); },
    };
    if (PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado)
        return Grabacion::Hecha;
    // Reached when the posting did not register; without a change in the balances, the cause was
    // one of the later steps or the posting itself.
    return cambiada ? Grabacion::Omitida : Grabacion::Fallida;
}

} // namespace

QString Nota::sufijo() const
{
    // Amount columns are named by adding this ending, as in TOTALML or TOTALME, so it has to
    // follow the currency flag that calculoNota sets.
    return importes.extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
}

double CotizacionAl(const QDate &fecha)
{
    double c1 = 0, c2 = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(fecha.toString(QStringLiteral("yyyyMMdd")), c1, c2,
                                        funcion);
    // The second rate wins when there is one: 1000 and 0 give 1000, 1000 and 1010 give 1010. With
    // neither, the result is 0, which Controlo refuses as a rate.
    return c2 != 0 ? c2 : c1;
}

// Returns the first field that does not pass, in this order, or Ninguno. The codes are only tested
// for being blank; whether they have a table entry comes out in Proceso.
Campo Controlo(const Pedido &p, bool clientes)
{
    if (!RutinasDorsel::ControloFechaEmision(p.fechaCierre, clientes, !clientes, false, false,
                                             true)) {
        Dialogos::MsgBox(QStringLiteral("La fecha de emisión no se encuentra dentro del rango de "
                                        "fechas definido en Control de Fechas."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Control de Fechas"));
        return Campo::Fecha;
    }
    // Proceso divides by the rate when the note is in foreign currency and does not test it again,
    // so a 0 must be stopped here.
    if (p.cotizacion == 0) {
        avisoNotas(QStringLiteral("Cotizacion Errónea"));
        return Campo::Cotizacion;
    }
    if (p.codigoNC.trimmed().isEmpty()) {
        avisoNotas(QStringLiteral("Codigo de Nota de Credito Inexistente"));
        return Campo::CodigoNC;
    }
    if (p.codigoND.trimmed().isEmpty()) {
        avisoNotas(QStringLiteral("Codigo de Nota de Debito Inexistente"));
        return Campo::CodigoND;
    }
    if (p.sucursal.trimmed().isEmpty())
        return Campo::Sucursal;
    return Campo::Ninguno;
}

bool CancelacionConfirmada(const Avance &avance, const QString &pregunta, const QString &titulo)
{
    // The question appears only once a cancellation was requested, and its default answer is No,
    // so an accidental key press lets the run continue.
    return avance.cancelacionPedida && avance.cancelacionPedida() &&
           Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// Heads with nothing to revalue are passed over silently; those that can't get a note for some
// other reason are listed in `omitidos` with the reason. `bien` turns false on a cancellation, a
// failed posting or a refusal by `emitida`, and nothing here undoes the notes posted before.
Resultado Proceso(const Lado &lado, const Pedido &p, const Corrida &corrida, const Avance &avance)
{
    Resultado r;
    // The whole list is in memory before the first note is written, so notes posted by this run
    // can't join the heads still to be visited.
    const std::vector<Cabeza> cabezas = leoCabezas(lado, p);
    const std::optional<CodigoNota> nc = leoCodigoNota(p.codigoNC.trimmed());
    const std::optional<CodigoNota> nd = leoCodigoNota(p.codigoND.trimmed());
    const bool local = p.modo == QLatin1String("1");
    // The note's currency is the opposite of the voucher's: mode "1" writes local notes for
    // vouchers that originated in foreign currency, any other mode the reverse.
    const QString monedaModo = local ? QStringLiteral("E") : QStringLiteral("L");
    const QString sucursal = p.sucursal.trimmed();
    for (const Cabeza &c : cabezas) {
        if (CancelacionConfirmada(avance,
                                  QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                                  kTitulo)) {
            r.bien = false;
            break;
        }
        if (avance.comprobante)
            avance.comprobante(c.parte, c.cabeza);
        // Both balances must be 0 to skip. A head with 0 foreign and 500 local pending in mode "1"
        // has a difference of -500 and gets a credit note that clears it.
        if (c.saldoML == 0 && c.saldoME == 0)
            continue;
        const auto omito = [&r, &c](const char *motivo) {
            r.omitidos << c.parte + QLatin1Char(' ') + c.cabeza + QLatin1Char(' ') + c.codigo +
                              QStringLiteral(": ") + QLatin1String(motivo);
        };
        std::unique_ptr<ComprobanteDeCuenta> v = lado.comprobante();
        if (!v->Leer(c.parte, c.cabeza, c.codigo)) {
            omito("no se encuentra el comprobante");
            continue;
        }
        if (v->MONEDAORIG().trimmed() != monedaModo)
            continue;
        if (v->Propiedad(QStringLiteral("FECANULACION")).toDate().isValid()) {
            omito("comprobante anulado");
            continue;
        }
        const std::optional<QString> nombre = lado.parte(c.parte);
        if (!nombre) {
            omito("no existe la cuenta");
            continue;
        }
        // What the balance is worth at the closing rate minus what is booked. In mode "1", 100
        // foreign at 1200 against 100000 booked gives 20000, a debit note; against 130000 it gives
        // -10000, a credit note.
        const double diferencia =
            local ? RutinasGenerales::RedondeoImportes(c.saldoME * p.cotizacion - c.saldoML)
                  : RutinasGenerales::RedondeoDosDecimales(c.saldoML / p.cotizacion - c.saldoME);
        if (diferencia == 0)
            continue;
        const double total =
            v->Propiedad(QStringLiteral("TOTAL") + (local ? "ML" : "ME")).toDouble();
        // calculoNota divides by this total, so a 0 can't go further.
        if (total == 0 || v->Propiedad(QStringLiteral("SIGNO")).toInt() == 0) {
            omito("comprobante de total o signo cero");
            continue;
        }
        const std::optional<Nota> n = calculoNota(lado, p, c, *v, diferencia, total);
        if (!n)
            continue;
        // Looked up only now, so an undefined code affects just the vouchers whose difference
        // calls for that kind of note.
        const std::optional<CodigoNota> &codigo = diferencia > 0 ? nd : nc;
        if (!codigo) {
            omito(diferencia > 0 ? "código de nota de débito sin definir"
                                 : "código de nota de crédito sin definir");
            continue;
        }
        // Without `graba` the run is a trial: it computes, counts and reports the same notes but
        // writes none.
        if (corrida.graba) {
            QString numero;
            const Grabacion g = graboNota(lado, p, c, *v, *codigo, *n, sucursal, numero);
            if (g == Grabacion::Fallida) {
                r.bien = false;
                break;
            }
            if (g == Grabacion::Omitida) {
                omito("modificado por otro puesto durante el proceso");
                continue;
            }
        }
        // Counted before `emitida` is called, so a note whose report stops the run is still
        // included.
        ++r.notas;
        if (corrida.emitida && !corrida.emitida(c, *nombre, *v, *codigo, *n)) {
            r.bien = false;
            break;
        }
    }
    return r;
}

void Fin(const Resultado &resultado, const QString &titulo)
{
    QString texto = resultado.bien ? QStringLiteral("Proceso Terminado")
                                   : QStringLiteral("Proceso Interrumpido");
    if (!resultado.omitidos.isEmpty()) {
        // A long list is cut: the box must still fit the screen.
        constexpr qsizetype kMostrados = 20;
        // With 25 skipped vouchers the box lists 20 and adds that there are 5 more.
        texto += QStringLiteral("\n\nComprobantes sin nota:\n") +
                 resultado.omitidos.mid(0, kMostrados).join(QLatin1Char('\n'));
        if (resultado.omitidos.size() > kMostrados)
            texto += QStringLiteral("\n... y %1 más.").arg(resultado.omitidos.size() - kMostrados);
    }
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, titulo);
}

} // namespace SaldosImpagos
