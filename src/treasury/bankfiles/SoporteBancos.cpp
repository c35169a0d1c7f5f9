/*
 * Runs the sending of payments to a bank, whatever the bank's format. Corro drives it: it reads
 * the selected lines, has the bank's writer turn each into records, notes it in the Corrida and
 * prints it, and at the end has the files completed. Corrida::Termino then stamps the noted lines
 * and suppliers in one transaction and confirms the files after the commit, undoing the stamps if
 * that fails. The remaining functions serve the writers with supplier data, withholdings and the
 * vouchers a payment settles, which Corrida loads once and keeps by payment.
 */
#include "SoporteBancos.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "CorridaEnLote.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

namespace SoporteBancos {

namespace {

// The supplier comes first so that its lines arrive together. Writers that keep the current
// supplier's values, as Banco Patagonia's does, depend on it.
const QString kOrdenComun = QStringLiteral(
    " ORDER BY MOVFDOSI.CTAASOC,MOVFDOSI.FECHA,MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,"
    "MOVFDOSI.RNG,MOVFDOSI.LETRA");

// "?,?,?" for n values.
QString marcas(qsizetype n)
{
    // The number of marks must equal the number of values bound for the list, so Selecciono takes
    // both from the same trimmed lists.
    QStringList l;
    for (qsizetype i = 0; i < n; ++i)
        l << QStringLiteral("?");
    return l.join(QLatin1Char(','));
}

QStringList recortados(const QStringList &textos)
{
    QStringList l;
    for (const QString &t : textos)
        l << t.trimmed();
    return l;
}

// The key of the line and the guard of the state it was read in.
const QString kClaveLinea = QStringLiteral(
    " WHERE CUENTA = ? AND FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ? "
    "AND RNG = ? AND ");

// The order is that of the marks in kClaveLinea. That text ends in "AND ", so a caller adds its
// own condition there and binds that value after these seven.
QVariantList valoresClave(const ClaveLinea &c)
{
    return {c.cuenta, c.fecha, c.codigo, c.casa, c.numero, c.letra, c.rng};
}

// An invalid date becomes a null that still has the date type, which lets a stamp be set back to
// NULL through the same statement that writes a date.
QVariant nula(const QDate &fecha)
{
    return fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType(QMetaType::QDate));
}

void informo(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

// Works on its own copy and returns it, so the forms can be put into the request inside Envio's
// initializer list, before the run takes it.
Pedido conFormas(Pedido pedido, QStringList formas)
{
    pedido.formas = std::move(formas);
    return pedido;
}

// "A", "A y B", "A, B y C".
QString enumerados(const QStringList &nombres)
{
    // No names give an empty text and one name gives itself; past this point there is a last name
    // to set apart.
    if (nombres.size() < 2)
        return nombres.join(QString());
    return nombres.mid(0, nombres.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") +
           nombres.last();
}

const QString kTituloMarca = QStringLiteral("Actualizando Fecha de Proceso Soporte Bancos");
const QString kTituloProveedor = QStringLiteral("Actualizando Proveedor");

} // namespace

Corrida::Corrida(Pedido pedido, ArchivosDeSalida &archivos)
    : m_pedido(std::move(pedido)), m_archivos(archivos)
{
}

// Members are initialized in the order the class declares them, so m_archivos must be declared
// before m_corrida: it reads the title before the request is moved away, and the run is built over
// it.
Envio::Envio(Pedido pedido, QStringList formas)
    : m_archivos(pedido.titulo),
      m_corrida(conFormas(std::move(pedido), std::move(formas)), m_archivos)
{
}

QString Corrida::Ruta(const QString &nombre) const
{
    return QDir(m_pedido.carpeta.trimmed()).filePath(nombre);
}

// Opens the payment lines of the request's account and dates, joined to their suppliers. A line
// whose supplier is not in PROVEEDO, or is paid in a form outside the list, does not appear. The
// fixed columns are the ones Anoto needs to find the line again, so they stay whatever the writer
// asks for; FECBANCO gets an alias because its value as read is compared later.
void Corrida::Selecciono(Recordset &rst, const QString &columnas, const QString &orden) const
{
    const QStringList codigos = recortados(m_pedido.codigos);
    const QStringList formas = recortados(m_pedido.formas);
    QString sql = QStringLiteral(
        "SELECT MOVFDOSI.CUENTA,MOVFDOSI.FECHA,MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,"
        "MOVFDOSI.LETRA,MOVFDOSI.RNG,MOVFDOSI.FECBANCO AS FECBANCOLEIDA,MOVFDOSI.CTAASOC");
    if (!columnas.isEmpty())
        sql += QLatin1Char(',') + columnas;
    sql += QStringLiteral(" FROM MOVFDOSI,PROVEEDO WHERE MOVFDOSI.CUENTA = ? AND MOVFDOSI.FECHA "
                          "BETWEEN ? AND ? AND MOVFDOSI.DH = 'H' AND MOVFDOSI.COPASOC = 'P'");
    // Any other value of proceso adds no condition, so lines already sent and not yet sent both
    // come.
    if (m_pedido.proceso == Proceso::NoEnviados)
        sql += QStringLiteral(" AND MOVFDOSI.FECBANCO IS NULL");
    else if (m_pedido.proceso == Proceso::Enviados)
        sql += QStringLiteral(" AND MOVFDOSI.FECBANCO IS NOT NULL");
    sql += QStringLiteral(" AND MOVFDOSI.CODCOMP IN (") + marcas(codigos.size()) +
           QStringLiteral(") AND MOVFDOSI.CTAASOC = PROVEEDO.NUMERO AND PROVEEDO.FORMAPAGO IN (") +
           marcas(formas.size()) + QLatin1Char(')');
    // A writer's own order replaces the whole clause, so it has to bring its leading blank and the
    // words ORDER BY.
    sql += orden.isEmpty() ? kOrdenComun : orden;
    // Bound in the order of the marks: account, first day, last day, codes, forms. Two codes and
    // four forms make nine values.
    QVariantList valores{m_pedido.cuenta.trimmed(), m_pedido.desde, m_pedido.hasta};
    for (const QString &c : codigos)
        valores << c;
    for (const QString &f : formas)
        valores << f;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst, sql, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
}

// Called by Corro once the writer has accepted the line, because what is noted here is what
// Termino stamps. A null FECBANCO is kept as an invalid date, which marco takes as not sent
// before.
void Corrida::Anoto(const Recordset &rst)
{
    m_lineas.push_back(
        {rst.Texto(QStringLiteral("CUENTA")), rst.Fields(QStringLiteral("FECHA")).toDate(),
         rst.Texto(QStringLiteral("CODIGO")), rst.Texto(QStringLiteral("CASA")),
         rst.Texto(QStringLiteral("NUMERO")), rst.Texto(QStringLiteral("LETRA")),
         rst.Texto(QStringLiteral("RNG")), rst.Fields(QStringLiteral("FECBANCOLEIDA")).toDate()});
}

// The first note of a supplier stands: a second one is ignored, even with another date. An invalid
// date is accepted, and marco then writes NULL.
void Corrida::AnotoProveedor(const QString &numero, const QDate &fecha)
{
    if (!Informado(numero))
        m_proveedores.emplace_back(numero.trimmed(), fecha);
}

bool Corrida::Informado(const QString &numero) const
{
    const QString n = numero.trimmed();
    return std::any_of(m_proveedores.begin(), m_proveedores.end(),
                       [&n](const auto &p) { return p.first == n; });
}

// Builds a record for one payment line and, when it does not fit, tells the user which payment is
// to blame. The caller gets nullopt and needs no message of its own.
std::optional<QByteArray> Corrida::Registro(const RegistroFijo::Tabla &tabla,
                                            const std::vector<RegistroFijo::Valor> &valores,
                                            const Recordset &linea, RegistroFijo::Forma forma,
                                            RegistroFijo::FinLinea fin) const
{
    QString motivo;
    std::optional<QByteArray> r = RegistroFijo::ArmoRegistro(tabla, valores, forma, fin, &motivo);
    if (r)
        return r;
    // Which field refused it: an amount is named as such, since that is what the user fixes.
    bool importe = false;
    // The builder gives a reason but no field, so the amount fields are tried again one by one.
    // Both sizes bound the loop because a writer may give fewer values than the table has fields.
    for (std::size_t i = 0; i < tabla.campos.size() && i < valores.size(); ++i)
        if ((tabla.campos[i].tipo == RegistroFijo::Tipo::Centavos ||
             tabla.campos[i].tipo == RegistroFijo::Tipo::NumeroFijo) &&
            !RegistroFijo::TextoCampo(tabla.campos[i], valores[i], forma, nullptr))
            importe = true;
    NoCabe(&linea, importe, motivo);
    return std::nullopt;
}

// Leaves the zero-filled text in salida. When the text is longer than ancho, the user is told,
// salida is emptied and the result is false.
bool Corrida::CerosParametro(const QString &texto, int ancho, const char *dato,
                             QString &salida) const
{
    const std::optional<QString> t = RutinasSoporte::Ceros(texto, ancho);
    if (!t)
        NoCabe(nullptr, false,
               QString::fromUtf8(dato) + QStringLiteral(" \"") + texto.trimmed() +
                   QStringLiteral("\" tiene más de ") + QString::number(ancho) +
                   QStringLiteral(" caracteres."));
    salida = t.value_or(QString());
    return t.has_value();
}

void Corrida::Informo(const QString &texto) const
{
    informo(texto, m_pedido.titulo);
}

// Empties the named files by opening each one and confirming with nothing written. Whatever the
// run had opened is dropped first, so its records cannot be confirmed along with them. If one file
// cannot be opened, none is confirmed.
bool Corrida::DejoVacios(const QStringList &nombres)
{
    m_archivos.Descarto();
    for (const QString &n : nombres)
        if (m_archivos.Abro(Ruta(n)) == nullptr) {
            m_archivos.Descarto();
            return false;
        }
    return m_archivos.Confirmo();
}

// With no line, the message speaks of the file as a whole, as for a header or a parameter. With a
// line it names the payment by code, number and supplier, and for an amount it leaves the reason
// out.
void Corrida::NoCabe(const Recordset *linea, bool importe, const QString &motivo) const
{
    if (linea == nullptr) {
        informo(QStringLiteral("Un dato del soporte no cabe en el archivo: ") + motivo,
                m_pedido.titulo);
        return;
    }
    const QString pago =
        linea->Texto(QStringLiteral("CODIGO")).trimmed() + QLatin1Char(' ') +
        RutinasDorsel::FormateoNumeroComprobante(linea->Texto(QStringLiteral("CASA")) +
                                                     linea->Texto(QStringLiteral("NUMERO")),
                                                 DatosGenerales.PAIS) +
        QStringLiteral(" del proveedor ") + linea->Texto(QStringLiteral("CTAASOC")).trimmed();
    Informo(importe ? QString(QStringLiteral("El importe del pago ") + pago +
                              QStringLiteral(" no cabe en el archivo."))
                    : QString(QStringLiteral("Un dato del pago ") + pago +
                              QStringLiteral(" no cabe en el archivo: ") + motivo));
}

// The variant for records that belong to no payment, such as headers and trailers: the message
// names no payment, and the line ending is fixed to CRLF.
std::optional<QByteArray> Corrida::Registro(const RegistroFijo::Tabla &tabla,
                                            const std::vector<RegistroFijo::Valor> &valores,
                                            RegistroFijo::Forma forma) const
{
    QString motivo;
    std::optional<QByteArray> r =
        RegistroFijo::ArmoRegistro(tabla, valores, forma, RegistroFijo::FinLinea::CRLF, &motivo);
    if (!r)
        NoCabe(nullptr, false, motivo);
    return r;
}

// Writes the stamps inside the transaction that Termino has opened. It neither commits nor rolls
// back: on false, Termino leaves without committing.
bool Corrida::marco(clsConexion &cn, const Contador &contador)
{
    for (const ClaveLinea &c : m_lineas) {
        QVariantList valores{m_pedido.fecha};
        valores << valoresClave(c);
        // The update must find the line in the state in which it was read. A comparison with NULL
        // by "=" matches nothing, so a line not sent before needs IS NULL, and just a line sent
        // before binds a further value.
        QString guarda = QStringLiteral("FECBANCO IS NULL");
        if (c.enviada.isValid()) {
            guarda = QStringLiteral("FECBANCO = ?");
            valores << c.enviada;
        }
        qint32 afectadas = 0;
        if (!RutinasBaseDatos::EjecutoContando(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ?") +
                                                   kClaveLinea + guarda,
                                               valores, cn, kTituloMarca, afectadas))
            return false;
        // If another workstation stamped the line after it was read, the guard matches no row and
        // the count is 0. Stopping here keeps the same payment from going out in two files.
        if (afectadas != 1) {
            Informo(kOtroPuesto);
            return false;
        }
    }
    // The suppliers' previous dates are gathered afresh while stamping, for desmarco to put back.
    m_informados.clear();
    for (const auto &[p, fecha] : m_proveedores) {
        const std::optional<std::vector<QVariantMap>> antes = RutinasBaseDatos::FilasEnGrabacion(
            QStringLiteral("SELECT FECINFBCO FROM PROVEEDO WHERE NUMERO = ?"), {p}, cn,
            kTituloProveedor);
        if (!antes)
            return false;
        // A supplier without a row is kept with a null value, which desmarco turns into a null
        // date.
        m_informados.emplace_back(
            p, antes->empty() ? QVariant() : antes->front().value(QStringLiteral("FECINFBCO")));
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = ? WHERE NUMERO = ?"),
                {nula(fecha), p}, cn, kTituloProveedor))
            return false;
    }
    // The counter goes last and is optional. Its failure undoes the stamps too, since they share
    // the transaction.
    return !contador.grabo || contador.grabo(cn);
}

// Takes back what marco wrote, in a transaction of its own because that one is already committed.
// It is for the case where the stamps are in the database but the files could not be put in place.
void Corrida::desmarco(clsConexion &cn, const Contador &contador)
{
    Transaccion t(cn);
    bool bien = t.Iniciada();
    for (const ClaveLinea &c : m_lineas) {
        if (!bien)
            break;
        // The date read at the start goes back, null if there was none. The guard asks for the
        // date this run wrote, so a line that has since received a different one is left as it is.
        QVariantList valores{nula(c.enviada)};
        valores << valoresClave(c) << m_pedido.fecha;
        bien =
            RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ?") +
                                                   kClaveLinea + QStringLiteral("FECBANCO = ?"),
                                               valores, cn, kTituloMarca);
    }
    for (const auto &[proveedor, antes] : m_informados) {
        if (!bien)
            break;
        // A null value as read may carry no type, so it is replaced by a null of the date type.
        bien = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = ? WHERE NUMERO = ?"),
            {antes.isNull() ? nula({}) : antes, proveedor}, cn, kTituloProveedor);
    }
    if (bien && contador.deshago)
        bien = contador.deshago(cn);
    // If the stamps cannot be removed, the payments count as sent though no file exists. A run for
    // the unsent ones would miss them, which is why the user is pointed to the "Enviados" state.
    if (bien && t.commit())
        informo(QStringLiteral("No se pudieron grabar los archivos del soporte: se quitaron las "
                               "marcas de envío de sus pagos."),
                m_pedido.titulo);
    else
        informo(QStringLiteral("No se pudieron grabar los archivos del soporte ni quitar las "
                               "marcas de envío de sus pagos: genere el soporte nuevamente con "
                               "el estado \"Enviados\"."),
                m_pedido.titulo);
}

// The stamps are committed before the files are confirmed. The other way round, a failed update
// would leave a usable file whose payments still count as unsent and could go out twice.
Resultado Corrida::Termino(const Contador &contador)
{
    if (m_lineas.empty()) {
        m_archivos.Descarto();
        return Resultado::SinPagos;
    }
    clsConexion &cn = *ConexionGestion;
    {
        // The inner block ends the life of this transaction before desmarco may need to start
        // another.
        Transaccion t(cn);
        if (!t.Iniciada() || !marco(cn, contador) || !t.commit()) {
            m_archivos.Descarto();
            return Resultado::Fallido;
        }
    }
    if (!m_archivos.Confirmo()) {
        desmarco(cn, contador);
        return Resultado::Fallido;
    }
    return Resultado::Hecho;
}

// Builds the two actions on a number kept inside a row of the coded tables: grabo for marco and
// deshago for desmarco. The first action holds a reference to corrida, which must outlive it; the
// other data are copies. valor is called when the row is written, not when the counter is built,
// so it can give a number that the run has changed meanwhile.
Contador ContadorEnTablas(const Corrida &corrida, const QString &clave, int posicion, int ancho,
                          const QString &leida, std::function<QString()> valor)
{
    // posicion counts from 1: position 5 with a width of 3 takes the fifth to the seventh
    // character.
    const auto tramo = [posicion, ancho](const QString &fila) {
        return fila.mid(posicion - 1, ancho);
    };
    return {[&corrida, clave, posicion, ancho, leida, valor, tramo](clsConexion &) {
                const QString fila = RutinasPemrin::LeoFuncionTablasBloqueando(clave);
                // Only the counter's own stretch is compared with what was read at the start, so
                // changes elsewhere in the row do not stop the run.
                if (tramo(fila) != tramo(leida)) {
                    corrida.Informo(kOtroPuesto);
                    return false;
                }
                // A row that does not exist yet starts as 100 blanks. The number is zero-filled on
                // the left, "12" over 7 becoming "0000012", and one longer than its width keeps
                // its first characters.
                QString nueva = fila.isEmpty() ? QString(100, u' ') : fila;
                nueva.replace(posicion - 1, ancho, valor().rightJustified(ancho, u'0', true));
                return !RutinasPemrin::GraboFuncionTablas(clave, nueva).isEmpty();
            },
            [clave, posicion, ancho, leida, tramo](clsConexion &) {
                // The row is read again and just the counter's stretch replaced, which keeps
                // whatever else has changed in it. If there was no row at the start, the stretch
                // goes back to blanks.
                QString fila = RutinasPemrin::LeoFuncionTablasBloqueando(clave);
                fila.replace(posicion - 1, ancho,
                             leida.isEmpty() ? QString(ancho, u' ') : tramo(leida));
                return !RutinasPemrin::GraboFuncionTablas(clave, fila).isEmpty();
            }};
}

// The heading function reaches the account lines and column titles through this, so the object has
// to stay where it was built while pages are being printed. With Encabezado::Propio the account
// lines are not printed.
ListadoSoporte::ListadoSoporte(RegistroListado &r, const QString &titulo, QStringList cuenta,
                               QString columnas, Encabezado encabezado)
    : m_r(r), m_titulo(titulo), m_cuenta(std::move(cuenta)), m_columnas(std::move(columnas)),
      m_paginas(r, titulo, [this, encabezado](bool) {
          if (encabezado == Encabezado::Propio) {
              encabezadoPropio();
              return;
          }
          for (const QString &l : std::as_const(m_cuenta))
              m_paginas.linea(l);
          m_paginas.linea(Guiones());
          m_paginas.linea(m_columnas);
          m_paginas.linea(Guiones());
      })
{
    if (encabezado == Encabezado::Propio)
        m_paginas.carta({});
}

void ListadoSoporte::encabezadoPropio()
{
    using RutinasPemrin::CompletoEspacios;
    // The page number takes at least four digits, so page 7 shows as 0007.
    m_paginas.linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 40) + QString(77, u' ') +
                    QStringLiteral("Hoja Nro: ") +
                    QString::number(m_r.HojaActual).rightJustified(4, u'0'));
    m_paginas.linea(CompletoEspacios(DatosGenerales.Direccion, 35) + QString(86, u' ') + m_r.Fecha);
    m_paginas.linea(m_titulo + QString(40, u' '));
    m_paginas.linea(Guiones());
    m_paginas.linea(m_columnas);
    m_paginas.linea(Guiones());
    m_paginas.linea(QString());
}

// Room is asked for before the line is printed. A cancelled listing gives false even when the line
// itself went out, and Corro takes that as a failed run.
bool ListadoSoporte::Detalle(const QString &linea)
{
    return m_paginas.lugar() && m_paginas.linea(linea) && !m_r.Cancelado;
}

// The amount follows the label's 7 characters and the given blanks, so blancos = 10 puts 17
// characters before it. Writers choose it to bring the total under their own amount column.
bool ListadoSoporte::Total(int blancos, double total)
{
    return m_paginas.linea(Guiones()) &&
           m_paginas.linea(
               QStringLiteral("  TOTAL") + QString(blancos, QLatin1Char(' ')) +
               RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, total, 16)) &&
           m_paginas.linea(Guiones());
}

// For writers that compose their own total line. Unlike the other variant, it prints no closing
// rule.
bool ListadoSoporte::Total(const QString &linea)
{
    return m_paginas.linea(Guiones()) && m_paginas.linea(linea);
}

// A run that went well still ends as not good here if nothing was printed.
bool ListadoSoporte::Termino(bool bien)
{
    return PaginasListado::Termino(m_r, bien && m_paginas.impreso());
}

// Takes a run from the writer's checks to the end of the listing. After the preparation, the
// outcome travels in resultado: each stage acts only while it is Hecho, and whatever ends
// otherwise has its files discarded. The listing is ended on every path, with true only for a
// completed run.
Resultado Corro(Corrida &corrida, ListadoSoporte &listado, const Escritor &escritor,
                const std::function<bool()> &cancelacionPedida)
{
    if (escritor.preparo && !escritor.preparo()) {
        listado.Termino(false);
        return Resultado::Fallido;
    }
    const QString &titulo = corrida.pedido().titulo;
    Resultado resultado = Resultado::Hecho;
    {
        // The coded rows the writers look up line by line (voucher types, provinces, tax
        // conditions, withholding regimes, document kinds) are asked of the database once a run.
        const RutinasPemrin::FilasTablasRetenidas consultadas(
            {QStringLiteral("SI121"), QStringLiteral("SI021P"), QStringLiteral("SI031"),
             QStringLiteral("SI211"), QStringLiteral("SI481"), QStringLiteral("SI491"),
             QStringLiteral("SI531")});
        Recordset rst;
        corrida.Selecciono(rst, escritor.columnas, escritor.orden);
        while (resultado == Resultado::Hecho && !rst.Eof()) {
            // The writer has already told the user what went wrong, so the loop just stops. The
            // line is not noted.
            const std::optional<QString> detalle = escritor.linea(rst);
            if (!detalle) {
                resultado = Resultado::Fallido;
                break;
            }
            corrida.Anoto(rst);
            // With listaAlCompletar the line returned by the writer is not printed here.
            if (!escritor.listaAlCompletar && !listado.Detalle(*detalle)) {
                resultado = Resultado::Fallido;
                break;
            }
            rst.MoveNext();
            // Asked after moving on, so a cancellation confirmed on the last line still counts.
            // Writers without this option are asked once, after the loop.
            if (escritor.preguntaPorLinea &&
                CorridaEnLote::CancelacionConfirmada(cancelacionPedida, titulo))
                resultado = Resultado::Cancelado;
        }
        // The lines are closed before Termino updates the same table.
        rst.Close();
    }
    if (resultado == Resultado::Hecho && !escritor.preguntaPorLinea &&
        CorridaEnLote::CancelacionConfirmada(cancelacionPedida, titulo))
        resultado = Resultado::Cancelado;
    // Nothing to send: the files that stand empty then are emptied, and the user told so.
    const auto sinEnvio = [&](QString motivo) {
        // Whatever was opened is dropped first. Without files to leave empty, the user hears
        // something only if there is a reason to give.
        corrida.archivos().Descarto();
        listado.Termino(false);
        if (escritor.vaciosSinEnvio.isEmpty()) {
            if (!motivo.isEmpty())
                corrida.Informo(motivo + u'.');
            return Resultado::SinPagos;
        }
        if (!corrida.DejoVacios(escritor.vaciosSinEnvio))
            return Resultado::Fallido;
        corrida.Informo((motivo.isEmpty() ? QStringLiteral("No hay pagos para enviar") : motivo) +
                        QStringLiteral(": ") +
                        (escritor.vaciosSinEnvio.size() == 1 ? QStringLiteral("el archivo ")
                                                             : QStringLiteral("los archivos ")) +
                        enumerados(escritor.vaciosSinEnvio) +
                        (escritor.vaciosSinEnvio.size() == 1
                             ? QStringLiteral(" quedó vacío.")
                             : QStringLiteral(" quedaron vacíos.")));
        return Resultado::SinPagos;
    };
    // Comes before the check of the total, so a run without lines is not reported as one whose
    // total is not above zero.
    if (resultado == Resultado::Hecho && corrida.Escritas() == 0)
        return sinEnvio({});
    if (resultado == Resultado::Hecho && escritor.totalPositivo && escritor.total &&
        escritor.total() <= 0)
        // Files the bank would take, with lines that stay unsent, are not left behind: the user
        // is told why nothing was written.
        return sinEnvio(QStringLiteral("El total a enviar no es mayor que cero"));
    if (resultado == Resultado::Hecho && corrida.Escritas() > 0 && !escritor.completo())
        resultado = Resultado::Fallido;
    // The files are complete by now but not yet in place: Termino confirms them after stamping,
    // and any other outcome drops them.
    if (resultado == Resultado::Hecho)
        resultado = corrida.Termino(escritor.contador);
    else
        corrida.archivos().Descarto();
    // The total is printed once the sending is final, so a listing of a failed run carries none.
    if (resultado == Resultado::Hecho) {
        const double total = escritor.total ? escritor.total() : 0.0;
        if (escritor.lineaTotal)
            listado.Total(escritor.lineaTotal(total));
        else
            listado.Total(escritor.blancosTotal, total);
    }
    listado.Termino(resultado == Resultado::Hecho);
    return resultado;
}

// Gives the name and tax id to send for a payment. For supplier numbers beginning with "99" they
// come from the voucher in CTAPROCOMP, matched by supplier, number, code and accounting date. If
// no voucher is found, the values of the line stay, so its query must include RAZONSOC and CUIT.
void DatosCtaCte(const Recordset &linea, QString &nombre, QString &cuit)
{
    nombre = linea.Texto(QStringLiteral("RAZONSOC"));
    cuit = linea.Texto(QStringLiteral("CUIT"));
    const QString proveedor = linea.Texto(QStringLiteral("CTAASOC")).trimmed();
    if (!proveedor.startsWith(QStringLiteral("99")))
        return;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RAZSOCIAL,CUIT FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                           "NROREAL = ? AND CODIGO = ? AND FECCONTAB = ? ORDER BY PROVEEDOR,"
                           "NROINTERNO,CODIGO"),
            QVariantList{proveedor,
                         QString(linea.Texto(QStringLiteral("CASA")) +
                                 linea.Texto(QStringLiteral("NUMERO"))),
                         linea.Texto(QStringLiteral("CODIGO")),
                         linea.Fields(QStringLiteral("FECHA")).toDate()},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) > 0) {
        nombre = rst.Texto(QStringLiteral("RAZSOCIAL"));
        cuit = rst.Texto(QStringLiteral("CUIT"));
    }
}

// A supplier informed within the request's own dates counts as new again, so repeating a period
// sends it the same way. For a request of May: informed on 31 May gives Alta; informed on 20 April
// and modified that day or later gives Cambio; modified before gives Ninguna.
Novedad AccionBeneficiario(const Recordset &linea, const Pedido &pedido)
{
    const QDate informado = linea.Fields(QStringLiteral("FECINFBCO")).toDate();
    const QDate modificado = linea.Fields(QStringLiteral("FECMOD")).toDate();
    if (!informado.isValid() || (informado >= pedido.desde && informado <= pedido.hasta))
        return Novedad::Alta;
    return modificado.isValid() && modificado >= informado ? Novedad::Cambio : Novedad::Ninguna;
}

// A voucher's head row is the one with twelve zeros in APLICADO and its own code in CODAPLICAD,
// hence the code bound twice. cabeza is left open on that row; false means there is none to read.
bool LeoCabeza(const Recordset &fila, Recordset &cabeza)
{
    clsConexion &cn = *ConexionGestion;
    const QString codCabeza = fila.Texto(QStringLiteral("CODCABEZA"));
    return RutinasBaseDatos::AbroRecordset(
               cabeza,
               QStringLiteral("SELECT NROREAL,LETRA,CODAPLICAD,FECEMISION,FECVENC FROM CTAPRO "
                              "WHERE PROVEEDOR = ? AND CABEZA = ? AND CODCABEZA = ? AND "
                              "APLICADO = ? AND CODAPLICAD = ?"),
               {fila.Texto(QStringLiteral("PROVEEDOR")), fila.Texto(QStringLiteral("CABEZA")),
                codCabeza, QString(12, QLatin1Char('0')), codCabeza},
               cn.TipoDeCursor, cn.UbicacionCursor, cn) > 0;
}

namespace {

// The head row of the voucher each row of the supplier's account belongs to, joined to the rows
// themselves: one statement for a payment's rows in place of a read per row. A row that is its
// voucher's own head row finds itself, which its readers ignore.
const QString kColumnasCabeza = QStringLiteral(
    ",C.CABEZA AS CCABEZA,C.NROREAL AS CNROREAL,C.LETRA AS CLETRA,C.CODAPLICAD AS CCODAPLICAD,"
    "C.FECEMISION AS CFECEMISION,C.FECVENC AS CFECVENC FROM ");
// The left join keeps rows that have no head row. Its mark comes before those of the WHERE, so the
// twelve zeros are bound ahead of the conditions' values.
const QString kJuntoCabeza = QStringLiteral(
    " LEFT JOIN CTAPRO C ON C.PROVEEDOR = A.PROVEEDOR AND C.CABEZA = A.CABEZA AND C.CODCABEZA = "
    "A.CODCABEZA AND C.APLICADO = ? AND C.CODAPLICAD = A.CODCABEZA");
const QString kConCabeza =
    kColumnasCabeza + QStringLiteral("CTAPRO A") + kJuntoCabeza + QStringLiteral(" WHERE ");
const QString kOrdenCuenta =
    QStringLiteral(" ORDER BY A.PROVEEDOR,A.CABEZA,A.CODCABEZA,A.APLICADO,A.CODAPLICAD");

// Whether the joined head row of the current row is there.
bool conCabeza(const Recordset &rst)
{
    // CABEZA takes part in the join's equality, so it can be null here only when no head row
    // matched.
    return !rst.Fields(QStringLiteral("CCABEZA")).isNull();
}

// The comparison is exact, with no trimming: a row whose APLICADO differs from these twelve zeros
// is taken as applied to another voucher.
const QString kSinAplicar(12, QLatin1Char('0'));

// A column that comprobante() reads through campo also has to be in kColumnasCabeza, under the
// same name with a C in front.
const QString kColumnasComprobante =
    QStringLiteral("A.APLICADO,A.NROREAL,A.LETRA,A.CODAPLICAD,A.FECEMISION,A.FECVENC,A.TOTALML");

// The current row of a read of kColumnasComprobante with its head row, as the payment sends it.
ComprobantePagado comprobante(const Recordset &rst)
{
    ComprobantePagado c;
    c.deOtro = rst.Texto(QStringLiteral("APLICADO")) != kSinAplicar;
    const bool cabeza = c.deOtro && conCabeza(rst);
    // Picks the row's own field or its head row's by the prefix: NROREAL becomes CNROREAL. A row
    // applied to another voucher is thus described by that voucher's number, letter and dates.
    const auto campo = [&rst, cabeza](const QString &nombre) {
        return rst.Fields(cabeza ? QLatin1Char('C') + nombre : nombre);
    };
    c.emision = campo(QStringLiteral("FECEMISION")).toDate();
    c.vence = campo(QStringLiteral("FECVENC")).toDate();
    c.letra = campo(QStringLiteral("LETRA")).toString();
    c.numero = campo(QStringLiteral("NROREAL")).toString();
    // A row applied to another voucher whose head row is not found keeps its own number and dates
    // but has no type, and so no description or class either.
    if (!c.deOtro || cabeza)
        c.tipo = campo(QStringLiteral("CODAPLICAD")).toString().trimmed();
    // The amount stays that of the row, since it is what this payment applied and not the total of
    // the voucher.
    c.total = rst.Fields(QStringLiteral("TOTALML")).toDouble();
    const QString fila = c.tipo.isEmpty()
                             ? QString()
                             : RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.tipo);
    c.conTipo = !fila.isEmpty();
    c.descripcion = fila.left(15).trimmed();
    c.clase = fila.mid(15, 2).trimmed();
    // The sign is the 60th character of the type's row. Anything but "-" gives CR, including a
    // type that has no row.
    c.signo = fila.mid(59, 1) == QLatin1String("-") ? QStringLiteral("DB") : QStringLiteral("CR");
    return c;
}

// A payment's rows by supplier, voucher code and the payment's branch and number, as the engines
// compare texts.
QString claveComprobantes(const QString &proveedor, const QString &codigo, const QString &voucher)
{
    // The separator keeps the parts from running together: without it, "1" with "23" and "12" with
    // "3" would give the same key.
    return Dialecto::SinCaso(proveedor.trimmed() + QChar(0x1f) + codigo + QChar(0x1f) + voucher);
}

} // namespace

std::vector<ComprobantePagado> ComprobantesDelPago(const QString &proveedor, const QString &codigo,
                                                   const QString &voucher)
{
    // One query for a single payment, which matches as head or as applied voucher.
    // Corrida::Comprobantes gives the same kind of list for a whole run from a single load.
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + kColumnasComprobante + kConCabeza +
            QStringLiteral("A.PROVEEDOR = ? AND A.CODAPLICAD = ? AND (A.CABEZA = ? OR "
                           "A.APLICADO = ?)") +
            kOrdenCuenta,
        {kSinAplicar, proveedor.trimmed(), codigo, voucher, voucher}, cn.TipoDeCursor,
        cn.UbicacionCursor, cn);
    std::vector<ComprobantePagado> comprobantes;
    for (; !rst.Eof(); rst.MoveNext())
        comprobantes.push_back(comprobante(rst));
    return comprobantes;
}

// The first call loads the vouchers of the account's payments between the request's dates; later
// calls just look them up. The reference points into the run's own map, so it must not outlive the
// Corrida.
const std::vector<ComprobantePagado> &Corrida::Comprobantes(const Recordset &linea)
{
    static const std::vector<ComprobantePagado> ninguno;
    if (!m_comprobantes) {
        clsConexion &cn = *ConexionGestion;
        // The payments of the lines, whose rows alone are kept of the accounts walked: the
        // accounts hold every payment the suppliers were ever made.
        QSet<QString> pagos;
        {
            Recordset lineas;
            RutinasBaseDatos::AbroRecordset(
                lineas,
                QStringLiteral("SELECT CTAASOC,CODIGO,CASA,NUMERO FROM MOVFDOSI WHERE CUENTA = ? "
                               "AND FECHA BETWEEN ? AND ?"),
                {m_pedido.cuenta.trimmed(), m_pedido.desde, m_pedido.hasta}, cn.TipoDeCursor,
                cn.UbicacionCursor, cn);
            for (; !lineas.Eof(); lineas.MoveNext())
                pagos.insert(claveComprobantes(
                    lineas.Texto(QStringLiteral("CTAASOC")), lineas.Texto(QStringLiteral("CODIGO")),
                    lineas.Texto(QStringLiteral("CASA")) + lineas.Texto(QStringLiteral("NUMERO"))));
        }
        Recordset rst;
        rst.UnSoloRecorrido();
        // Each supplier's account joined once under each code his lines have: two lists of
        // the lines' suppliers and codes had PostgreSQL, unsure of their sizes, read the lines
        // again for every supplier.
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT A.PROVEEDOR,A.CABEZA,") + kColumnasComprobante +
                kColumnasCabeza +
                QStringLiteral("(SELECT DISTINCT CTAASOC,CODIGO FROM MOVFDOSI WHERE CUENTA = ? "
                               "AND FECHA BETWEEN ? AND ?) P INNER JOIN CTAPRO A ON A.PROVEEDOR "
                               "= P.CTAASOC AND A.CODAPLICAD = P.CODIGO") +
                kJuntoCabeza + kOrdenCuenta,
            {m_pedido.cuenta.trimmed(), m_pedido.desde, m_pedido.hasta, kSinAplicar}, 0,
            cn.UbicacionCursor, cn);
        // Created even if the query brings no rows, so that an empty result is not asked for again
        // at every line.
        m_comprobantes.emplace();
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString proveedor = rst.Texto(QStringLiteral("PROVEEDOR"));
            const QString codigo = rst.Texto(QStringLiteral("CODAPLICAD"));
            const QString cabeza =
                claveComprobantes(proveedor, codigo, rst.Texto(QStringLiteral("CABEZA")));
            const QString aplicado =
                claveComprobantes(proveedor, codigo, rst.Texto(QStringLiteral("APLICADO")));
            // A row belongs to a payment by CABEZA or by APLICADO. When both give the same key it
            // is stored once; when they are two different payments of the period, it is stored
            // under both.
            const bool deCabeza = pagos.contains(cabeza);
            const bool deAplicado = aplicado != cabeza && pagos.contains(aplicado);
            if (!deCabeza && !deAplicado)
                continue;
            ComprobantePagado c = comprobante(rst);
            if (deCabeza && deAplicado)
                (*m_comprobantes)[cabeza].push_back(c);
            (*m_comprobantes)[deAplicado ? aplicado : cabeza].push_back(std::move(c));
        }
    }
    const auto f = m_comprobantes->constFind(claveComprobantes(
        linea.Texto(QStringLiteral("CTAASOC")), linea.Texto(QStringLiteral("CODIGO")),
        linea.Texto(QStringLiteral("CASA")) + linea.Texto(QStringLiteral("NUMERO"))));
    return f == m_comprobantes->cend() ? ninguno : f.value();
}

namespace {

// A payment's rows in the supplier's account go by supplier, number, voucher code and date, as
// the engines compare texts.
QString clavePago(const QString &proveedor, const QString &numero, const QString &codigo,
                  const QDate &fecha)
{
    return Dialecto::SinCaso(proveedor + QChar(0x1f) + numero + QChar(0x1f) + codigo + QChar(0x1f) +
                             QString::number(fecha.toJulianDay()));
}

} // namespace

// Works like Comprobantes, loading at the first call and looking up afterwards, but finds the rows
// by accounting date too: a line's FECHA has to equal the FECCONTAB of its rows.
const std::vector<Aplicacion> &Corrida::Aplicaciones(const Recordset &linea)
{
    static const std::vector<Aplicacion> ninguna;
    if (!m_aplicaciones) {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        // Walked once, each row let go once it is kept: a month's payments settle many rows, and
        // held whole, every field of them, they cost the run more than reading them.
        rst.UnSoloRecorrido();
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT A.PROVEEDOR,A.CODCABEZA,A.APLICADO,A.CODAPLICAD,A.NROREAL,"
                           "A.TOTALML,A.FECEMISION,A.FECVENC,A.FECCONTAB") +
                kConCabeza +
                QStringLiteral("A.FECCONTAB BETWEEN ? AND ? AND A.CODAPLICAD IN (SELECT "
                               "DISTINCT CODIGO FROM MOVFDOSI WHERE CUENTA = ? AND FECHA "
                               "BETWEEN ? AND ?)") +
                kOrdenCuenta,
            {kSinAplicar, m_pedido.desde, m_pedido.hasta, m_pedido.cuenta.trimmed(), m_pedido.desde,
             m_pedido.hasta},
            0, cn.UbicacionCursor, cn);
        m_aplicaciones.emplace();
        // The same fields of every row, found by name once.
        const auto campo = [&rst](const char *nombre) { return rst.Indice(QLatin1String(nombre)); };
        const int proveedor = campo("PROVEEDOR"), codCabeza = campo("CODCABEZA"),
                  aplicado = campo("APLICADO"), codAplicado = campo("CODAPLICAD"),
                  nroReal = campo("NROREAL"), total = campo("TOTALML"),
                  emision = campo("FECEMISION"), vence = campo("FECVENC"),
                  contable = campo("FECCONTAB"), cabeza = campo("CCABEZA"),
                  nroCabeza = campo("CNROREAL"), tipoCabeza = campo("CCODAPLICAD"),
                  emisionCabeza = campo("CFECEMISION"), venceCabeza = campo("CFECVENC");
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString numero = rst.Fields(nroReal).toString();
            const QString codigo = rst.Fields(codAplicado).toString();
            // The values go in by position, so they follow the order of the fields in Aplicacion.
            // The code is given twice because the type may be replaced below while the other copy
            // stays.
            Aplicacion a{numero.trimmed(),
                         codigo.trimmed(),
                         rst.Fields(total).toDouble(),
                         rst.Fields(emision).toDate(),
                         codigo.trimmed(),
                         rst.Fields(vence).toDate(),
                         rst.Fields(codCabeza).toString().trimmed()};
            // The key uses the row's own number and code, those of the payment. Taking them from a
            // after the replacement below would file the row under the voucher it settles.
            const QString clave = clavePago(rst.Fields(proveedor).toString(), numero, codigo,
                                            rst.Fields(contable).toDate());
            // A row applied to another voucher shows that voucher's number, type and dates, while
            // the amount stays its own. Without a head row just the type is cleared.
            if (rst.Fields(aplicado).toString() != kSinAplicar) {
                if (!rst.Fields(cabeza).isNull()) {
                    a.nroReal = rst.Fields(nroCabeza).toString().trimmed();
                    a.tipo = rst.Fields(tipoCabeza).toString().trimmed();
                    a.emision = rst.Fields(emisionCabeza).toDate();
                    a.vence = rst.Fields(venceCabeza).toDate();
                } else {
                    a.tipo.clear();
                }
            }
            (*m_aplicaciones)[clave].push_back(std::move(a));
        }
    }
    const auto f = m_aplicaciones->constFind(clavePago(
        linea.Texto(QStringLiteral("CTAASOC")).trimmed(),
        linea.Texto(QStringLiteral("CASA")) + linea.Texto(QStringLiteral("NUMERO")),
        linea.Texto(QStringLiteral("CODIGO")), linea.Fields(QStringLiteral("FECHA")).toDate()));
    // A payment without rows gets a shared empty list, so the caller can loop over the result
    // without a check.
    return f == m_aplicaciones->cend() ? ninguna : f.value();
}

// A column for Selecciono that counts the withholdings with the line's supplier, date and order
// number. The number is the branch and voucher number joined, through the connection because
// engines write concatenation differently.
QString ColumnaRetenciones()
{
    return QStringLiteral("(SELECT COUNT(*) FROM RETENCIO WHERE RETENCIO.PROVEEDOR = "
                          "MOVFDOSI.CTAASOC AND RETENCIO.FECRETEN = MOVFDOSI.FECHA AND "
                          "RETENCIO.NROOP = ") +
           ConexionGestion->Concatenar(QStringLiteral("MOVFDOSI.CASA"),
                                       QStringLiteral("MOVFDOSI.NUMERO")) +
           QStringLiteral(") AS RETENCIONES");
}

// Adds up the supplier's withholdings of one code within the month, up to and including the given
// certificate. For 15 May it takes 1 to 14 May whole and, of the 15th, certificates up to that
// number; on the 1st just the second part applies. Annulled ones are left out.
double AcumuladoRetencion(const QString &proveedor, const QDate &fecha, const QString &certificado,
                          const QString &codigo)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT SUM(IMPRETEN) AS TOTAL FROM RETENCIO WHERE TIPO = 'G' AND "
                       "PROVEEDOR = ? AND CODRET = ? AND FECANULACION IS NULL AND ((FECRETEN >= ? "
                       "AND FECRETEN < ?) OR (FECRETEN = ? AND NRORETEN <= ?))"),
        {proveedor.trimmed(), codigo.trimmed(), QDate(fecha.year(), fecha.month(), 1), fecha, fecha,
         certificado},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // A sum over no rows is NULL, which reads as 0.
    return RutinasGenerales::RedondeoImportes(
        rst.Eof() ? 0.0 : rst.Fields(QStringLiteral("TOTAL")).toDouble());
}

} // namespace SoporteBancos
