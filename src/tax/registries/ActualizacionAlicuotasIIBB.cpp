/*
 * Brings the gross-income tax rates of customers or suppliers into line with a registry file, the
 * province's or the City's. ControloArchivo looks at the file's first line and asks for
 * confirmation; Proceso does the update in one transaction owned by Corrida. There corro holds the
 * tables, reads the parties, opens the registry and hands each party to the customer or supplier
 * rules, whose Novedad becomes a listing line. A failed statement, a cancel or a stopped listing
 * only sets a flag in Corrida: the steps watch it through sigue, and termino commits or rolls back
 * by it.
 */
#include "ActualizacionAlicuotasIIBB.h"

#include "Conexiones.h"
#include "CorridaEnLote.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LineasDanadas.h"
#include "NumerosYParametros.h"
#include "PadronIIBB.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QFile>
#include <QSet>

#include <memory>
#include <optional>
#include <utility>

namespace ActualizacionAlicuotasIIBB {

namespace {

using PadronIIBB::Contribuyente;

// Pads to `n` characters and also cuts what is longer, so a long name cannot push the later
// columns out of place.
QString ancho(const QString &texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), true);
}

// A rate of the listing: 2 decimals in 5, blanks when 0.
QString tasa(float v)
{
    return RutinasImpresion::FormateoImporte(2, double(v), 5);
}

// Text cells carry a "$" in front; figures go through CeldaListado::Numero instead.
CeldaListado texto(const QString &t)
{
    return QStringLiteral("$") + t;
}

// A party's CUIT as the registries key it: its digits, zero-filled on the left to 11.
QString clave11(const QString &cuit)
{
    // "1234" becomes "00000001234". A CUIT without digits gives eleven zeros, the key corro skips,
    // and one with more than 11 digits keeps the last 11.
    return QString(QStringLiteral("00000000000") + RutinasGenerales::DejoSoloDigitos(cuit, {}))
        .right(11);
}

// The registry the run looks parties up in, opened at its start and closed at its end.
class PadronAbierto final
{
public:
    // False after the message of the step that failed. Either file is read through first: a
    // line that does not read refuses it, each such line named, before anything is written.
    // Of the City's file only the taxpayers of `claves` are kept.
    bool abro(bool ciudad, const QString &ruta, const QSet<QString> &claves)
    {
        if (ciudad)
            return m_ciudad.Abro(
                ruta, [&claves](const QString &clave) { return claves.contains(clave); });
        m_archivo = std::make_unique<RutinasGenerales::ArchivoDeLectura>(ruta);
        if (m_archivo->archivo() == nullptr)
            return false;
        const LineasDanadas danadas = PadronIIBB::RevisoProvincia(*m_archivo->archivo());
        if (danadas.Hay()) {
            Dialogos::MsgBox(danadas.Texto(ruta), Dialogos::Icono::Critico,
                             QStringLiteral("Abrir Archivo"));
            return false;
        }
        // Built over the open file, so it comes only after the check has gone through the lines.
        m_provincia.emplace(*m_archivo->archivo());
        return true;
    }
    std::optional<Contribuyente> busco(const QString &clave)
    {
        // m_provincia is filled only by a province run that opened well, so it also tells which
        // registry to ask.
        return m_provincia ? m_provincia->Busco(clave) : m_ciudad.Padron().Busco(clave);
    }

private:
    // Declared before m_provincia, which works on this file: members are destroyed in reverse
    // order, so the file outlives its reader.
    std::unique_ptr<RutinasGenerales::ArchivoDeLectura> m_archivo;
    std::optional<PadronIIBB::Provincia> m_provincia;
    PadronIIBB::ArchivoCiudad m_ciudad;
};

// What a rule leaves for the listing line.
struct Novedad
{
    // Left blank when there is nothing to tell; corro lists only the parties that have one. The
    // two situations are filled for customers only.
    QString observacion;
    QString situacionAnterior, situacionNueva;
    float anterior = 0, nueva = 0;
};

// The run's frame: the transaction, the counters, the cancel and the novelties listing.
class Corrida final
{
public:
    // Keeps references to the request, the listing and the progress callbacks, which must all
    // outlive it. The heading callback captures `this`, so the object must stay where it was
    // built.
    Corrida(const Pedido &pedido, RegistroListado &r, const Avance &avance)
        : m_pedido(pedido), m_datos(DatosDe(pedido.miembro)), m_avance(avance), m_r(r),
          m_titulo(QString::fromUtf8(m_datos.titulo)),
          // A supplier's error observation runs past the 132nd column: lines are not cut there,
          // the heading stays on 132.
          m_pag(
              r, QString::fromUtf8(m_datos.listado), [this](bool primera) { encabezado(primera); },
              134),
          m_transaccion(*ConexionGestion)
    {
        // Eleven cells: the first stays blank and a line's own cells go from index 1, so a line
        // can carry up to 10.
        CeldasListado.assign(11, QString());
        m_bien = m_transaccion.Iniciada();
    }

    const Pedido &pedido() const { return m_pedido; }
    const Datos &datos() const { return m_datos; }
    const Avance &avance() const { return m_avance; }
    // Every step asks this before going on. Neither flag is set back, so once a statement fails or
    // a cancel is taken the run can only end in a rollback.
    bool sigue() const { return m_bien && !m_cancelado; }
    void cancelo() { m_cancelado = true; }

    // A statement of the rules, shown under its title when it fails, which ends the run. One
    // that writes a row found by its key must touch that row. Each is waited for, also inside
    // the run's whole transaction: a failure is known before the party is listed, and the
    // listing of a run rolled back is discarded.
    bool ejecuto(const QString &sentencia, const QVariantList &valores, const QString &titulo,
                 bool unRegistro = true)
    {
        if (!m_bien)
            return false;
        qint32 afectados = 0;
        // With `unRegistro` false any number of rows is accepted. The update of CALCPIBPR needs
        // that, since its condition may rightly match no row.
        m_bien =
            unRegistro
                ? RutinasBaseDatos::EjecutoUnRegistro(sentencia, valores, *ConexionGestion, titulo)
                : RutinasBaseDatos::EjecutoContando(sentencia, valores, *ConexionGestion, titulo,
                                                    afectados);
        return m_bien;
    }
    // Counts updates that succeeded, not parties: an existing customer row whose rate and
    // situation both change adds 2.
    int modificados = 0;
    int altas = 0;
    int procesados = 0;

    // The top of every row: the cancel asked since the last one, then the labels and progress.
    bool paso(const QString &numero, const QString &nombre, qint64 hecho, qint64 total)
    {
        if (CorridaEnLote::CancelacionConfirmada(
                m_avance.cancelacionPedida, m_titulo,
                QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\nSi cancela el "
                               "proceso todas las actualizaciones se descartarán.")))
            m_cancelado = true;
        // Tested after the cancel question, so one check covers both a cancel just confirmed and
        // an earlier failure.
        if (!sigue())
            return false;
        if (m_avance.etiquetas)
            m_avance.etiquetas(numero + QStringLiteral("   (") + QString::number(hecho) +
                                   QStringLiteral(" de ") + QString::number(total) +
                                   QStringLiteral(" Registros)"),
                               nombre);
        if (m_avance.progreso)
            m_avance.progreso(hecho, total);
        return true;
    }

    // A line of the listing with its cells; a listing that stops interrupts the run.
    void linea(const QString &texto, const std::vector<CeldaListado> &celdas)
    {
        // encabezado writes the same CeldasListado, so room on the page is asked for before this
        // line's cells are set.
        if (!m_pag.lugar()) {
            m_cancelado = true;
            return;
        }
        // Cleared first because lines differ in their number of cells; a shorter one would
        // otherwise carry the tail of the line before.
        std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
        for (std::size_t c = 0; c < celdas.size() && c + 1 < CeldasListado.size(); ++c)
            CeldasListado[c + 1] = celdas[c];
        if (!m_pag.linea(texto))
            m_cancelado = true;
    }

    bool termino()
    {
        // Read before the totals are written, so they cannot count as content themselves. When no
        // party was listed there are no totals and the listing ends as not printed, yet the run
        // can still commit.
        const bool impreso = m_pag.impreso();
        if (impreso && sigue()) {
            QString cuenta = QStringLiteral("** Registros Procesados = ") +
                             QString::number(procesados) + QStringLiteral("  Modificados = ") +
                             QString::number(modificados);
            if (m_datos.clientes) {
                linea(QStringLiteral("** Observaciones = Situacion N=No Calcular, 0=No "
                                     "Inscripto, 1=Convenio Local o Directo, 2=Convenio "
                                     "Multilateral, 3=Exento, 4=Excluido "),
                      {{},
                       texto(QStringLiteral("** Observaciones = Situacion N=No Calcular, 0=No "
                                            "Inscripto, 1=Convenio Local o Directo, 2=Convenio "
                                            "Multilateral, 3=Exento, 4=Excluido "))});
                cuenta += QStringLiteral("  Dados de Alta = ") + QString::number(altas);
            }
            // Asked again because the legend line just above may have stopped the listing.
            if (sigue())
                linea(cuenta, {{}, texto(cuenta)});
        }
        PaginasListado::Termino(m_r, impreso && sigue());
        // Decided after the totals: a listing stopped on its last lines still discards every
        // update.
        bool bien = sigue();
        if (bien)
            bien = m_transaccion.commit();
        else
            m_transaccion.rollback();
        // Also reached when the commit itself fails, not only after a cancel.
        if (!bien)
            Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido"), Dialogos::Icono::Informacion,
                             m_titulo);
        return bien;
    }

private:
    void encabezado(bool primera)
    {
        const QString guiones(131, QLatin1Char('-'));
        const bool clientes = m_datos.clientes;
        m_pag.linea(guiones);
        m_pag.linea(clientes ? QString(54, QLatin1Char(' ')) + QStringLiteral("Situacion Alicuota")
                             : QString(60, QLatin1Char(' ')) + QStringLiteral("Alicuota"));
        // A spreadsheet gets one row of column titles, on the first page.
        std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
        // The exchange runs only on a first page and lets the titles through once, even if the
        // callback were told `primera` again. The titles must keep the order of the cells that
        // listo sends.
        if (primera && std::exchange(m_titulos, false)) {
            const QStringList titulos = clientes ? QStringList{QStringLiteral("Cliente"),
                                                               QStringLiteral("Razon Social"),
                                                               QStringLiteral("CUIT"),
                                                               QStringLiteral("Situacion Anterior"),
                                                               QStringLiteral("Situacion Actual"),
                                                               QStringLiteral("Alicuota Anterior"),
                                                               QStringLiteral("Alicuota Actual"),
                                                               QStringLiteral("Observaciones")}
                                                 : QStringList{QStringLiteral("Proveedor"),
                                                               QStringLiteral("Razon Social"),
                                                               QStringLiteral("CUIT"),
                                                               QStringLiteral("Alicuota Anterior"),
                                                               QStringLiteral("Alicuota Actual"),
                                                               QStringLiteral("Observaciones")};
            for (qsizetype c = 0; c < titulos.size(); ++c)
                CeldasListado[std::size_t(c) + 1] = texto(titulos[c]);
        }
        m_pag.linea(clientes ? QStringLiteral("Cliente Razon Social                   CUIT       "
                                              "    Ant. Act. Ant. Act. Observaciones")
                             : QStringLiteral("Proveedor Razon Social                   CUIT      "
                                              "         Ant. Act. Observaciones"));
        // The titles belong to the line just written; left in place they would go out again with
        // the dashes.
        std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
        m_pag.linea(guiones);
    }

    const Pedido &m_pedido;
    // Declared before m_titulo and m_pag because both are initialised from it.
    const Datos &m_datos;
    const Avance &m_avance;
    RegistroListado &m_r;
    QString m_titulo;
    PaginasListado m_pag;
    Transaccion m_transaccion;
    // The constructor overwrites this with whether the transaction could be started, so a run
    // without one does no work.
    bool m_bien = true;
    bool m_cancelado = false;
    bool m_titulos = true;
};

// A party of the master as the run reads it.
struct Parte
{
    QString numero, nombre, cuit;
    float alicuota = 0;         // suppliers: the member's rate column
    QStringList jurisdicciones; // suppliers: the six slots
};

// Reads the whole master into memory in order of number. The rate column's name is joined into the
// statement, since a column cannot be a parameter; it comes from the fixed table in DatosDe, not
// from user input.
std::vector<Parte> maestro(bool clientes, const QString &columnaAlicuota)
{
    QString sentencia = QStringLiteral("SELECT NUMERO,RAZONSOC,CUIT");
    if (!clientes) {
        sentencia += QLatin1Char(',') + columnaAlicuota;
        for (int n = 1; n <= 6; ++n)
            sentencia += QStringLiteral(",JURISDICCION") + QString::number(n);
    }
    sentencia += clientes ? QStringLiteral(" FROM CLIENTES ORDER BY NUMERO")
                          : QStringLiteral(" FROM PROVEEDO ORDER BY NUMERO");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, QVariantList{}, 0, 0, *ConexionGestion);
    std::vector<Parte> partes;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        Parte p;
        p.numero = rst.Fields(0).toString().trimmed();
        p.nombre = rst.Fields(1).toString().trimmed();
        p.cuit = rst.Fields(2).toString().trimmed();
        if (!clientes) {
            // Positions follow the SELECT above: 3 is the rate and 4 to 9 are JURISDICCION1 to
            // JURISDICCION6. A column added before them shifts these indexes.
            p.alicuota = rst.Fields(3).toFloat();
            for (int n = 0; n < 6; ++n)
                p.jurisdicciones << rst.Fields(4 + n).toString();
        }
        partes.push_back(std::move(p));
    }
    return partes;
}

// The rules of a customer: its row of the jurisdiction, the calculation form and the counters.
Novedad reglasCliente(Corrida &c, const Parte &p, const std::optional<Contribuyente> &padron)
{
    const QString jurisdiccion = c.pedido().codigo;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ALICUOTALOCAL,SITUACION FROM CLTESPERCEP WHERE CLIENTE=? AND "
                       "JURISDICCION=?"),
        {p.numero, jurisdiccion}, 0, 0, *ConexionGestion);
    // A customer without a row for the jurisdiction counts as rate 0 and situation "N", so a
    // registry rate other than 0 always differs from it.
    const bool existe = rst.Abierto() && !rst.Eof();
    Novedad n;
    n.anterior = existe ? rst.Fields(0).toFloat() : 0.0F;
    n.situacionAnterior = existe ? rst.Fields(1).toString().trimmed() : QStringLiteral("N");
    n.situacionNueva = n.situacionAnterior;

    // Only the values N, 0 and 1 are replaced; a customer with another CALCPIBPR keeps it. This
    // lambda and the next read n.situacionNueva when called, so it must be set beforehand.
    const auto calculo = [&] {
        c.ejecuto(QStringLiteral("UPDATE CLIENTES SET CALCPIBPR=? WHERE NUMERO=? AND "
                                 "(CALCPIBPR='N' OR CALCPIBPR='0' OR CALCPIBPR='1')"),
                  {n.situacionNueva, p.numero}, QStringLiteral("Actualizando Cliente"), false);
    };
    // Updates the row when the customer had one and inserts it otherwise, with the same rate in
    // both rate columns and a coefficient of 0 on insert.
    const auto fila = [&](float alicuota, const QString &titulo) {
        if (existe) {
            if (c.ejecuto(
                    QStringLiteral("UPDATE CLTESPERCEP SET ALICUOTALOCAL=?,ALICUOTAMULTI=?,"
                                   "SITUACION=? WHERE CLIENTE=? AND JURISDICCION=?"),
                    {double(alicuota), double(alicuota), n.situacionNueva, p.numero, jurisdiccion},
                    titulo))
                ++c.modificados;
        } else if (c.ejecuto(QStringLiteral("INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,"
                                            "ALICUOTALOCAL,ALICUOTAMULTI,COEFICIENTE,SITUACION) "
                                            "VALUES (?,?,?,?,0,?)"),
                             {p.numero, jurisdiccion, double(alicuota), double(alicuota),
                              n.situacionNueva},
                             titulo, false)) {
            ++c.altas;
        }
    };
    // Leaves the situation as it was. Call it only when the row exists, because ejecuto fails the
    // run if no row is touched.
    const auto tasasEnCero = [&] {
        if (c.ejecuto(QStringLiteral("UPDATE CLTESPERCEP SET ALICUOTALOCAL=0,ALICUOTAMULTI=0 "
                                     "WHERE CLIENTE=? AND JURISDICCION=?"),
                      {p.numero, jurisdiccion}, QStringLiteral("Actualizando Alicuota")))
            ++c.modificados;
    };

    if (!padron) {
        n.observacion = QStringLiteral("No Existente en el Padron");
        // For a customer missing from the registry, the province's run always zeroes an existing
        // rate. The City's run keeps it and only lists the customer, unless the request asked for
        // rates to be updated.
        if (!c.datos().ciudad) {
            n.nueva = 0;
            if (existe)
                tasasEnCero();
        } else {
            n.nueva = n.anterior;
            if (existe && c.pedido().actualizoAlicuota) {
                n.nueva = 0;
                tasasEnCero();
            }
        }
        return n;
    }
    // Brought to float like the stored rate, so the comparisons below set values of the same
    // precision against each other.
    n.nueva = float(RutinasGenerales::ConviertoNumeroComa(padron->alicuotaPercepcion));
    const QString marca = padron->marcaIncorporacion.trimmed().toUpper();
    // Everything but "D" becomes "2", an empty type included.
    const QString porTipo = padron->tipoContribuyente.trimmed().toUpper() == QLatin1String("D")
                                ? QStringLiteral("1")
                                : QStringLiteral("2");
    // Incorporation needs both the "S" mark and a rate: an "S" with rate 0 falls through to the
    // exclusion. It writes even when the stored values already match.
    if (n.nueva != 0 && marca == QLatin1String("S")) {
        n.observacion = QStringLiteral("Incorporacion");
        n.situacionNueva = porTipo;
        calculo();
        fila(n.nueva, QStringLiteral("Actualizando Jurisdiccion"));
    } else if (marca == QLatin1String("B") || n.nueva == 0) {
        n.situacionNueva = QStringLiteral("4");
        // A customer already in situation 4 with the same rate gets no write and, with its
        // observation left empty, no listing line.
        if (n.situacionAnterior != QLatin1String("4") || n.anterior != n.nueva) {
            n.observacion = QStringLiteral("Excluido por Alicuota Cero");
            fila(0, QStringLiteral("Actualizando Alicuota y Situacion"));
        }
    } else {
        n.situacionNueva = porTipo;
        if (n.anterior != n.nueva) {
            n.observacion = QStringLiteral("Cambio de Alicuota");
            fila(n.nueva, QStringLiteral("Actualizando Alicuota"));
        }
        // Covers a change of situation with the rate unchanged. The row is sure to exist by now:
        // without one the old rate was 0, so the new one differed and `fila` inserted it.
        if (n.situacionNueva != n.situacionAnterior) {
            // The leading space separates it from a rate change noted above; when it stands alone,
            // listo trims it.
            n.observacion += QStringLiteral(" Cambio Situacion");
            if (c.ejecuto(QStringLiteral("UPDATE CLTESPERCEP SET SITUACION=? WHERE CLIENTE=? AND "
                                         "JURISDICCION=?"),
                          {n.situacionNueva, p.numero, jurisdiccion},
                          QStringLiteral("Actualizando Situacion")))
                ++c.modificados;
            calculo();
        }
    }
    return n;
}

// The rules of a supplier: its rate column and the slot of the member's jurisdiction.
Novedad reglasProveedor(Corrida &c, const Parte &p, const std::optional<Contribuyente> &padron)
{
    // The member's fixed two letters name both the rate column, as in RETIIBBBA, and the value
    // searched for in the six slots. The code typed in the request goes only to CODIGOIB.
    const QString jurisdiccion = QString::fromLatin1(c.datos().jurisdiccion);
    const QString columna = QStringLiteral("RETIIBB") + jurisdiccion;
    const QString titulo = QStringLiteral("Actualizando Proveedor");
    Novedad n;
    n.anterior = p.alicuota;
    // Adds the supplier's number as the last value, for the WHERE; `valores` must follow the order
    // of the question marks in `asignaciones`.
    const auto ejecuto = [&](const QString &asignaciones, const QVariantList &valores) {
        QVariantList todos = valores;
        todos << p.numero;
        if (c.ejecuto(QStringLiteral("UPDATE PROVEEDO SET ") + asignaciones +
                          QStringLiteral(" WHERE NUMERO=?"),
                      todos, titulo))
            ++c.modificados;
    };
    const auto slotN = [](int slot) { return QString::number(slot); };
    // Zeroes the rate but leaves the slots alone, so a supplier that returns to the registry finds
    // its place kept. It is written and listed even if the rate was already 0.
    if (!padron) {
        n.nueva = 0;
        n.observacion = QStringLiteral("No Existente en el Padron");
        ejecuto(columna + QStringLiteral("=0"), {});
        return n;
    }
    n.nueva = float(RutinasGenerales::ConviertoNumeroComa(padron->alicuotaRetencion));
    const Slots s = AnalizoJurisdicciones(p.jurisdicciones, jurisdiccion);
    const QString varias = s.cantidad > 1 ? QStringLiteral(" ** Mas de una Retencion") : QString();
    // A supplier that already has the jurisdiction gets only the rate. Otherwise the first free
    // slot takes the jurisdiction and the request's code together with the rate: with slots "CF",
    // "" for "BA", that is JURISDICCION2 and CODIGOIB2. With no slot free nothing is written and
    // the error takes the place of the observation.
    const auto asigno = [&](const QString &error) {
        n.observacion += varias;
        if (s.slot > 0)
            ejecuto(columna + QStringLiteral("=?"), {double(n.nueva)});
        else if (s.libre > 0)
            ejecuto(columna + QStringLiteral("=?,JURISDICCION") + slotN(s.libre) +
                        QStringLiteral("=?,CODIGOIB") + slotN(s.libre) + QStringLiteral("=?"),
                    {double(n.nueva), jurisdiccion, c.pedido().codigo});
        else
            n.observacion = error;
    };
    // An "S" goes through asigno even when the rate is unchanged, so a missing slot still gets
    // filled; without the mark, an equal rate leaves the supplier untouched.
    if (n.nueva != 0 && padron->marcaIncorporacion.trimmed().toUpper() == QLatin1String("S")) {
        n.observacion = QStringLiteral("Incorporacion");
        asigno(QStringLiteral("** ERROR en Incorporacion, se excedieron las 6 Retenciones"));
    } else if (n.nueva != 0) {
        if (n.anterior != n.nueva) {
            n.observacion = QStringLiteral("Cambio de Alicuota");
            asigno(
                QStringLiteral("** ERROR en Cambio de Alicuota, se excedieron las 6 Retenciones"));
        }
    } else if (s.slot > 0) {
        n.observacion = QStringLiteral("Excluido por Alicuota Cero") + varias;
        ejecuto(columna + QStringLiteral("=0,JURISDICCION") + slotN(s.slot) +
                    QStringLiteral("=NULL,CODIGOIB") + slotN(s.slot) + QStringLiteral("=NULL"),
                {});
    }
    return n;
}

// The widths must agree with the title lines in encabezado. A supplier's first rate starts after
// 10+30+1+15+3 = 59 characters and, right-aligned in 5, ends under "Ant.". The cells carry the
// figures as numbers, so a 0 that is blank on paper is still a 0 there.
void listo(Corrida &c, const Parte &p, const Novedad &n)
{
    const QString observacion = n.observacion.trimmed();
    if (c.datos().clientes)
        c.linea(ancho(p.numero, 8) + ancho(p.nombre, 30) + QLatin1Char(' ') + ancho(p.cuit, 15) +
                    QLatin1Char(' ') + ancho(n.situacionAnterior, 1) +
                    QString(4, QLatin1Char(' ')) + ancho(n.situacionNueva, 1) +
                    QString(2, QLatin1Char(' ')) + tasa(n.anterior) + tasa(n.nueva) +
                    QLatin1Char(' ') + observacion,
                {texto(p.numero), texto(p.nombre), texto(p.cuit), texto(n.situacionAnterior),
                 texto(n.situacionNueva), CeldaListado::Numero(double(n.anterior)),
                 CeldaListado::Numero(double(n.nueva)), texto(observacion)});
    else
        c.linea(ancho(p.numero, 10) + ancho(p.nombre, 30) + QLatin1Char(' ') + ancho(p.cuit, 15) +
                    QString(3, QLatin1Char(' ')) + tasa(n.anterior) + tasa(n.nueva) +
                    QLatin1Char(' ') + observacion,
                {texto(p.numero), texto(p.nombre), texto(p.cuit),
                 CeldaListado::Numero(double(n.anterior)), CeldaListado::Numero(double(n.nueva)),
                 texto(observacion)});
}

void corro(Corrida &c)
{
    const Datos &d = c.datos();
    if (d.ciudad && c.avance().etiquetas)
        c.avance().etiquetas(QStringLiteral("Preparando Archivo para Procesar ...."), QString());
    // The master is held against other workstations' writes until the run ends, since the run
    // decides on what it read; it is read before the registry, whose taxpayers are kept only
    // for its parties.
    QStringList tablas{d.clientes ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")};
    // The customer rules decide on and write this table too, so it is held together with the
    // master.
    if (d.clientes)
        tablas << QStringLiteral("CLTESPERCEP");
    if (!RutinasBaseDatos::SostengoTablas(*ConexionGestion, tablas,
                                          d.clientes ? QStringLiteral("Actualizando Cliente")
                                                     : QStringLiteral("Actualizando Proveedor"))) {
        // Returning alone would let termino commit and report success; the cancel makes it roll
        // back and show the message.
        c.cancelo();
        return;
    }
    const std::vector<Parte> partes =
        maestro(d.clientes, QStringLiteral("RETIIBB") + QString::fromLatin1(d.jurisdiccion));
    // Built from the same clave11 that the lookup uses; keys made in another way would drop
    // taxpayers the loop later asks for.
    QSet<QString> claves;
    for (const Parte &p : partes)
        claves.insert(clave11(p.cuit));
    PadronAbierto registro;
    if (!registro.abro(d.ciudad, c.pedido().archivo, claves)) {
        c.cancelo();
        return;
    }
    const qint64 total = qint64(partes.size());
    // Counts from 1 because the number is shown as "1 de N"; the index into `partes` is one less.
    for (qint64 contador = 1; contador <= total; ++contador) {
        const Parte &p = partes[std::size_t(contador - 1)];
        if (!c.paso(p.numero, p.nombre, contador, total))
            return;
        ++c.procesados;
        const QString clave = clave11(p.cuit);
        // A party with no digits in its CUIT counts as processed but is not looked up, so its
        // stored rates stay as they are instead of being zeroed as missing from the registry.
        if (clave == QLatin1String("00000000000"))
            continue;
        const std::optional<Contribuyente> padron = registro.busco(clave);
        const Novedad n = d.clientes ? reglasCliente(c, p, padron) : reglasProveedor(c, p, padron);
        // A failed write leaves here before the party is listed, as its novelty did not reach the
        // database.
        if (!c.sigue())
            return;
        if (!n.observacion.trimmed().isEmpty())
            listo(c, p, n);
    }
}

// Turns the 8 bytes ddmmyyyy at `desde` into dd/mm/yyyy. It does not check them, and a line that
// ends sooner gives empty parts, in the extreme just "//".
QString fecha(const QByteArray &linea, int desde)
{
    const QByteArray f = linea.mid(desde, 8);
    return QString::fromLatin1(f.left(2) + '/' + f.mid(2, 2) + '/' + f.mid(4, 4));
}

} // namespace

const Datos &DatosDe(Miembro miembro)
{
    // Indexed by the value of Miembro, so the rows must follow the order of that enumeration.
    // Being static, they outlast the reference Corrida keeps. The two flags at the end are
    // `clientes` and `ciudad`.
    static const Datos kDatos[] = {
        {"FRMActualizacionPercepcionIIBBBsAs",
         "Actualización Alícuota Percepción de IIBB Pcia. Bs.As.",
         "Listado de Novedades de Actualizacion Percepcion de IIBB Pcia. Bs.As.",
         "Código de Provincia de Bs.As.", "BA", "FRMActualizacionFerrund", true, false},
        {"FRMActualizacionPercepcionIIBBCABA", "Actualización Alícuota Percepción de IIBB C.A.B.A.",
         "Listado de Novedades de Actualizacion Percepcion de IIBB C.A.B.A.",
         "Código de Provincia C.A.B.A.", "CF", "FRMActualizacionPemrinLoddas", true, true},
        {"FRMActualizacionRetencionIIBBBsAs",
         "Actualización Alícuota Retención de IIBB Pcia. Bs.As.",
         "Listado de Novedades de Actualizacion Retencion de IIBB Pcia. Bs.As.",
         "Código de Retención para nuevos Contribuyentes", "BA", "FRMActualizacionFerrund", false,
         false},
        {"FRMActualizacionRetencionIIBBCABA", "Actualización Alícuota Retención de IIBB C.A.B.A.",
         "Listado de Novedades de Actualizacion Retencion de IIBB C.A.B.A.",
         "Código de Retención para nuevos Contribuyentes", "CF", "FRMActualizacionPemrinLoddas",
         false, true}};
    return kDatos[static_cast<int>(miembro)];
}

// Slots are numbered from 1, like the columns they name, which leaves 0 for none. With "CF", "",
// "BA", "BA" and "BA" searched for, slot is 3, libre 2 and cantidad 2. A list shorter than six is
// read as far as it goes.
Slots AnalizoJurisdicciones(const QStringList &jurisdicciones, const QString &jurisdiccion)
{
    Slots s;
    for (qsizetype n = 0; n < std::min<qsizetype>(6, jurisdicciones.size()); ++n) {
        const QString j = jurisdicciones[n].trimmed();
        if (j == jurisdiccion) {
            if (s.slot == 0)
                s.slot = int(n) + 1;
            ++s.cantidad;
        } else if (j.isEmpty() && s.libre == 0) {
            s.libre = int(n) + 1;
        }
    }
    return s;
}

bool ControloArchivo(Miembro miembro, const QString &ruta)
{
    const Datos &d = DatosDe(miembro);
    const QString titulo = QString::fromUtf8(d.titulo);
    QByteArray primera;
    {
        // The inner scope closes the file before the question is shown; only the first line is
        // kept.
        const RutinasGenerales::ArchivoDeLectura archivo(ruta);
        if (archivo.archivo() == nullptr)
            return false;
        if (archivo.archivo()->size() <= 9) {
            Dialogos::MsgBox(QStringLiteral("Archivo ") + ruta +
                                 QStringLiteral(" Vacio o Inexistente."),
                             Dialogos::Icono::Informacion, titulo);
            return false;
        }
        // A first line is never longer than a City line can be.
        primera = archivo.archivo()->readLine(1026);
    }
    // Strips line ends of either style, so that the length test below counts content alone.
    while (primera.endsWith('\n') || primera.endsWith('\r'))
        primera.chop(1);
    // Only the province's first line has its length checked; a City file goes straight to the
    // question.
    if (!d.ciudad && primera.size() != 60) {
        Dialogos::MsgBox(QStringLiteral("Archivo Erroneo."), Dialogos::Icono::Informacion, titulo);
        return false;
    }
    // The three dates stand 9 bytes apart, 8 digits and a separator. The answer defaults to No,
    // and only Si lets the file be processed.
    return Dialogos::MsgBox(QStringLiteral("Datos del Archivo a Procesar:\n\nFecha de Publicación "
                                           ": ") +
                                fecha(primera, 0) + QStringLiteral("\nFecha de Vigencia    : ") +
                                fecha(primera, 9) + QStringLiteral("\nFecha de Finalización: ") +
                                fecha(primera, 18) +
                                QStringLiteral("\n\nEstá seguro que desea procesar el Archivo ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

bool Proceso(const Pedido &pedido, RegistroListado &listado, const Avance &avance)
{
    // Written whole or not at all: on PostgreSQL its writes need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long run goes.
    const clsConexion::Entera entera(*ConexionGestion);
    Corrida c(pedido, listado, avance);
    if (c.sigue())
        corro(c);
    // Called even when the transaction did not start, so that the listing is closed and the user
    // is told.
    return c.termino();
}

} // namespace ActualizacionAlicuotasIIBB
