/*
 * Runs one of four batch updates of the PROVEEDO table from a tax list file: regime codes,
 * withholding agents, or one of two kinds of exclusion percentages with their dates. Proceso()
 * builds a CorridaPadron, which opens the transaction, and hands it to the function for the
 * requested list; that function reads the file, matches it to suppliers by CUIT, writes the
 * differences and lists them. Failure and cancel are only noted in two flags of CorridaPadron,
 * consulted through sigue(). termino() must come last in every case, because it turns those flags
 * into a commit or a rollback.
 */
#include "ActualizacionPadrones.h"

#include "Auditoria.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "PadronesRetencion.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cmath>
#include <memory>
#include <optional>

namespace ActualizacionPadrones {

namespace {

namespace PR = PadronesRetencion;

// Fixed texts of one kind of list. They are read with QString::fromUtf8 because the titles hold
// accented letters.
struct DatosLista
{
    const char *titulo;
    const char *filtro;
    const char *auditoria;
    const char *listado;
    // Heading line of the printed page. Its spacing follows the widths that the listing lines give
    // to ancho(), so change both together.
    const char *columnas;
    // Headings for the cells, in the order in which the cells are passed to linea(): six for the
    // two regime lists, eight for Ganancias and seven for the I.V.A. exclusion, which has no
    // Observaciones.
    std::vector<const char *> celdas;
};

// The Lista value is used directly as an index, so the entries of kDatos must keep the order
// Regimenes, ExcGanancias, ExcRetIVA, AgenteRetIVA. A new list needs its entry here as well as its
// case in Proceso(); without the entry the index would run past the array. The data is static,
// which is why CorridaPadron can hold a plain reference to it.
const DatosLista &datosDe(Lista lista)
{
    static const char *const kCeldasRegimen[] = {
        "Proveedor", "Razon Social", "CUIT", "Regimen Anterior", "Nuevo Regimen", "Observaciones"};
    static const DatosLista kDatos[] = {
        {"Actualización Automática del Régimen de Retención de I.V.A.",
         "*.txt;*.csv",
         "Actualizacion Regimen de I.V.A.",
         "Listado de Novedades de Actualizacion del Regimen de I.V.A.",
         "Proveedor Razon Social                             CUIT           Anterior   Nuevo "
         "Observaciones",
         {std::begin(kCeldasRegimen), std::end(kCeldasRegimen)}},
        {"Actualización Automática Exclusión Retención de Ganancias (RG 830)",
         "*.txt",
         "Actualizacion Exclusion Ganancias (RG 830)",
         "Listado de Novedades de Actualizacion de Exclusion de Ganancias (RG830)",
         "Proveedor Razon Social                        CUIT        % Anterior Fecha Anterior % "
         "Actual Fecha Actual Observaciones",
         {"Proveedor", "Razon Social", "CUIT", "% Exclusion Anterior", "Fecha Exclusion Anterior",
          "% Exclusion Actual", "Fecha Exclusion Actual", "Observaciones"}},
        {"Actualización Automática Exclusión Retención de I.V.A. (RG 17)",
         "*.txt",
         "Actualizacion Exclusion I.V.A. (RG 17)",
         "Listado de Novedades de Actualizacion de Exclusion de I.V.A. (RG17)",
         "Proveedor Razon Social                             CUIT           % Anterior Fecha "
         "Anterior   % Actual Fecha Actual",
         {"Proveedor", "Razon Social", "CUIT", "% Exclusion Anterior", "Fecha Exclusion Anterior",
          "% Exclusion Actual", "Fecha Exclusion Actual"}},
        {"Actualización Agente Retención de I.V.A.",
         "*.txt;*.csv",
         "Actualizacion Agente Retencion de I.V.A.",
         "Listado de Novedades de Actualizacion Agente Retencion de I.V.A. (RG18)",
         "Proveedor Razon Social                             CUIT           Anterior   Nuevo "
         "Observaciones",
         {std::begin(kCeldasRegimen), std::end(kCeldasRegimen)}}};
    return kDatos[static_cast<int>(lista)];
}

// Pads or cuts to exactly n characters, so a long value cannot push the following columns out of
// line: "12" with n = 10 gets eight spaces, and a name of 41 letters with n = 35 loses its last
// six.
QString ancho(const QString &texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), true);
}

QString porcentajePadron(double v, int n)
{
    return RutinasImpresion::FormateoImporte(2, v, qint16(n));
}

// An invalid date gives an empty text, which ancho() then turns into blanks, so a supplier without
// a date keeps the columns aligned.
QString fechaPadron(const QDate &f)
{
    return f.isValid() ? FormatoFecha::Texto(f) : QString();
}

// A supplier of the exclusion runs, as the run found it.
struct ProveedorPadron
{
    QString numero, nombre, cuit;
    double porcentaje = 0;
    // Invalid when the supplier has no date stored. Two invalid dates compare equal, which the
    // comparison in corroGanancias() relies on.
    QDate vencimiento;
};

// The novelties listing of a run, one cell row per printed line.
class NovedadesPadron final
{
public:
    // The heading callback captures this, so the object must stay where it was built;
    // CorridaPadron keeps it as a member and is itself passed only by reference.
    NovedadesPadron(RegistroListado &r, const DatosLista &datos)
        : m_datos(datos),
          m_pag(r, QString::fromUtf8(datos.listado), [this](bool primera) { encabezado(primera); })
    {
        // CeldasListado is shared state, not a member, so it is reset here to eleven empty cells.
        // Titles and values go in from index 1 up, which leaves room for ten.
        CeldasListado.assign(11, QString());
    }
    // The line with its cells (texts, or numbers where the value is one).
    bool linea(const QString &texto, const std::vector<CeldaListado> &celdas)
    {
        // Room is asked for first because a new page may print its heading here, and encabezado()
        // writes its titles into the same CeldasListado. Cells filled before this call could be
        // overwritten by the titles. False means the listing was aborted, and the line is not
        // printed.
        if (!m_pag.lugar())
            return false;
        // The second test stops at the end of CeldasListado, so extra cells are dropped instead of
        // written past it: with 11 slots, celdas[0] to celdas[9] land in 1 to 10.
        for (std::size_t c = 0; c < celdas.size() && c + 1 < CeldasListado.size(); ++c)
            CeldasListado[c + 1] = celdas[c];
        return m_pag.linea(texto);
    }
    bool total(int modificados)
    {
        const QString texto =
            QStringLiteral("** Registros Modificados= ") + QString::number(modificados);
        if (!m_pag.lugar())
            return false;
        // Index 2 puts the total in the column of the supplier's name.
        CeldasListado[2] = QStringLiteral("$") + texto;
        return m_pag.linea(texto);
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    void encabezado(bool primera)
    {
        const QString raya(131, QLatin1Char('-'));
        m_pag.linea(raya);
        // exchange() clears m_titulos whatever primera says, so the titles can go out with the
        // very first heading or not at all. They are set between the rule and the columnas line so
        // that they accompany the latter.
        if (std::exchange(m_titulos, false) && primera)
            for (std::size_t c = 0; c < m_datos.celdas.size(); ++c)
                CeldasListado[c + 1] = QStringLiteral("$") + QString::fromUtf8(m_datos.celdas[c]);
        m_pag.linea(QString::fromUtf8(m_datos.columnas));
        m_pag.linea(raya);
    }

    const DatosLista &m_datos;
    PaginasListado m_pag;
    bool m_titulos = true;
};

// The frame every run shares: the transaction, the messages, the cancel and the listing.
class CorridaPadron final
{
public:
    // pedido and avance are kept by reference and must outlive the run. m_datos has to be declared
    // before m_listado, which is built from it, since members are initialised in declaration
    // order. If the transaction does not start, m_bien is false from here on and Proceso() goes
    // straight to termino().
    CorridaPadron(const Pedido &pedido, RegistroListado &r, const Avance &avance)
        : m_pedido(pedido), m_datos(datosDe(pedido.lista)), m_avance(avance),
          m_titulo(Titulo(pedido.lista)), m_r(r), m_listado(r, m_datos),
          m_transaccion(*ConexionGestion)
    {
        m_bien = m_transaccion.Iniciada();
    }

    const Pedido &pedido() const { return m_pedido; }
    // The list's file opened, kept open while the run lasts; false, the run cancelled, when it
    // cannot be.
    bool abroLista()
    {
        m_archivo = std::make_unique<RutinasGenerales::ArchivoDeLectura>(m_pedido.archivo);
        if (m_archivo->archivo() == nullptr)
            cancelo();
        return m_archivo->archivo() != nullptr;
    }
    // Valid only after abroLista() has returned true: before that m_archivo is null, and after a
    // failed opening it holds no device.
    QIODevice &lista() const { return *m_archivo->archivo(); }
    // Fails on either flag. Neither is set back once the run has stopped, so a stopped run cannot
    // resume.
    bool sigue() const { return m_bien && !m_cancelado; }
    void fallo() { m_bien = false; }
    void cancelo() { m_cancelado = true; }

    // The run's audit row, which never stops it.
    bool audito()
    {
        // Skipped when the run has already failed. The outcome of GraboAuditoria() is not looked
        // at: the value returned speaks of the run so far, not of the audit row.
        if (m_bien)
            RutinasSarvel::GraboAuditoria(QStringLiteral("PR"), QStringLiteral("A"), QString(),
                                          QString::fromUtf8(m_datos.auditoria),
                                          QStringLiteral("PROVEEDO"));
        return m_bien;
    }
    // The suppliers are held against other workstations' writes until the run ends, since it
    // decides on what it read.
    bool sostengo()
    {
        // The && keeps an earlier failure and spares the lock attempt after one. Callers take this
        // hold before loading the suppliers or building CuitsDeProveedores, so that neither goes
        // stale during the run.
        m_bien = m_bien &&
                 RutinasBaseDatos::SostengoTablas(*ConexionGestion, {QStringLiteral("PROVEEDO")},
                                                  QStringLiteral("Actualizando Proveedor"));
        return m_bien;
    }

    // What the list's reader tells while it goes: the progress, and a cancel asked since.
    PR::Progreso progreso()
    {
        // The lambda keeps this, so it may be used only while the run lives. It returns false once
        // the run must stop, which is the reader's signal to give up.
        return [this](qint64 leido, qint64 total) {
            return paso(QStringLiteral("Cargando Archivo"), QString(), leido, total);
        };
    }
    // Tells why the list was refused and cancels the run; false when it was.
    bool acepto(PR::Rechazo rechazo, const PR::Fallo &falla = {})
    {
        switch (rechazo) {
        case PR::Rechazo::Ninguno:
            return true;
        case PR::Rechazo::Vacio:
            aviso(QStringLiteral("Archivo ") + m_pedido.archivo +
                      QStringLiteral(" Vacio o Inexistente."),
                  Dialogos::Icono::Informacion);
            break;
        case PR::Rechazo::Corto:
            aviso(QStringLiteral("La Cantidad de Registros es menor a 10 o la Cantidad de Campos "
                                 "es menor a 3."),
                  Dialogos::Icono::Informacion);
            break;
        case PR::Rechazo::Danado:
            aviso(QStringLiteral("El archivo ") + m_pedido.archivo +
                      QStringLiteral(" está dañado o no corresponde al generado por la AFIP."),
                  Dialogos::Icono::Critico);
            break;
        case PR::Rechazo::Ilegible:
            aviso(QStringLiteral("Error Nº: ") + QString::number(falla.numero) +
                      QStringLiteral("\n\n") + falla.descripcion,
                  Dialogos::Icono::Critico);
            break;
        case PR::Rechazo::Interrumpido:
            // The user's cancel, or a failed write, already said why.
            break;
        }
        // Reached by every value except Ninguno, Interrumpido included. This flag is what makes
        // termino() roll back, so a caller with nothing left to do may ignore the result, as
        // corroAgentes() does.
        m_cancelado = true;
        return false;
    }

    // A list refused with the lines that do not read named: the run is cancelled.
    void rechazo(const QString &texto)
    {
        aviso(texto, Dialogos::Icono::Critico);
        m_cancelado = true;
    }

    void muestro(const QString &primero, const QString &segundo)
    {
        if (m_avance.etiquetas)
            m_avance.etiquetas(primero, segundo);
    }
    // The top of every pass: the values shown, the progress, and a cancel asked since.
    bool paso(const QString &primero, const QString &segundo, qint64 hecho, qint64 total)
    {
        muestro(primero, segundo);
        if (m_avance.progreso)
            m_avance.progreso(hecho, total);
        // The box appears only once a cancel has been requested, and No is its default answer, so
        // a stray Enter keeps the run going. The callbacks of Avance may be empty, hence the test
        // before each call.
        if (m_avance.cancelacionPedida && m_avance.cancelacionPedida() &&
            Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\nSi "
                                            "cancela el proceso todas las actualizaciones se "
                                            "descartarán."),
                             Dialogos::Icono::Pregunta, m_titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            m_cancelado = true;
        return sigue();
    }

    // A changed supplier: counted and listed; an aborted listing cancels the run.
    void listo(const QString &texto, const std::vector<CeldaListado> &celdas)
    {
        // Counted before the line is printed. If the printing is aborted the count is one ahead of
        // the listing, which has no effect because termino() then prints no total.
        ++m_modificados;
        if (!m_listado.linea(texto, celdas))
            m_cancelado = true;
    }
    // A supplier listed without a change written.
    void listoSinCambio(const QString &texto, const std::vector<CeldaListado> &celdas)
    {
        if (!m_listado.linea(texto, celdas))
            m_cancelado = true;
    }
    // For corroRegimenes(), which writes and lists under different conditions: a supplier can be
    // listed there without having been written.
    void cuento() { ++m_modificados; }

    bool termino()
    {
        // Taken before total(), which prints a line itself. A run that listed nothing gets no
        // total, so an empty listing stays empty.
        const bool impreso = m_listado.impreso();
        if (impreso && sigue() && !m_listado.total(m_modificados))
            m_cancelado = true;
        PaginasListado::Termino(m_r, impreso && sigue());
        // Evaluated again because total() may have cancelled the run. Only a run with both flags
        // in order is committed, and a failed commit also ends as "Proceso Interrumpido";
        // otherwise every update of the run is rolled back. The message comes afterwards, so the
        // transaction is already closed while it waits for the user.
        bool bien = sigue();
        if (bien)
            bien = m_transaccion.commit();
        else
            m_transaccion.rollback();
        Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                              : QStringLiteral("Proceso Interrumpido"),
                         Dialogos::Icono::Informacion, m_titulo);
        return bien;
    }

private:
    void aviso(const QString &texto, Dialogos::Icono icono)
    {
        Dialogos::MsgBox(texto, icono, m_titulo);
    }

    const Pedido &m_pedido;
    const DatosLista &m_datos;
    const Avance &m_avance;
    QString m_titulo;
    RegistroListado &m_r;
    NovedadesPadron m_listado;
    Transaccion m_transaccion;
    // Owns the open file. lista() hands out a reference into it, so it must not be replaced while
    // a reader is at work.
    std::unique_ptr<RutinasGenerales::ArchivoDeLectura> m_archivo;
    // False after a database failure, while m_cancelado covers the user's cancel, a list that
    // cannot be opened or is refused, and an aborted listing. Both lead to the same rollback.
    bool m_bien = true;
    bool m_cancelado = false;
    int m_modificados = 0;
};

// porcentaje and fecha are column names joined into the SQL text, since names cannot be bound as
// parameters; they must come from constants in the code, as they do from both callers.
std::vector<ProveedorPadron> proveedoresPadron(const QString &porcentaje, const QString &fecha)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT NUMERO,RAZONSOC,CUIT,") + porcentaje +
                                        QLatin1Char(',') + fecha +
                                        QStringLiteral(" FROM PROVEEDO ORDER BY NUMERO"),
                                    QVariantList{}, 0, 0, *ConexionGestion);
    std::vector<ProveedorPadron> proveedores;
    // The last two columns are read by position, 3 and 4 counting from zero, because their names
    // change with the caller. A column added before them in the select would shift these numbers.
    // A recordset that is not open gives an empty list.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        proveedores.push_back({rst.Texto(QStringLiteral("NUMERO")).trimmed(),
                               rst.Texto(QStringLiteral("RAZONSOC")).trimmed(),
                               rst.Texto(QStringLiteral("CUIT")).trimmed(),
                               rst.Fields(3).toDouble(), rst.Fields(4).toDate()});
    return proveedores;
}

// Equality to two decimals, so that rounding in the stored or parsed number does not count as a
// change: 12.5 and 12.504 are equal, 12.50 and 12.51 are not.
bool igualPorcentaje(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

bool actualizoExclusion(const QString &porcentaje, const QString &fecha, const QString &numero,
                        double nuevo, const QDate &vencimiento)
{
    // The values follow the order of the question marks: percentage, date, number. An invalid date
    // is sent as a null of date type, which clears the column.
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE PROVEEDO SET ") + porcentaje + QStringLiteral("=?,") + fecha +
            QStringLiteral("=? WHERE NUMERO=?"),
        {nuevo,
         vencimiento.isValid() ? QVariant(vencimiento) : QVariant(QMetaType::fromType<QDate>()),
         numero},
        *ConexionGestion, QStringLiteral("Actualizando Proveedor"));
}

// Treats the list as complete: a supplier absent from it is written too, and loses the exclusion
// it had.
void corroGanancias(CorridaPadron &c)
{
    c.muestro(QStringLiteral("Cargando Archivo"), QString());
    if (!c.abroLista())
        return;
    // The suppliers are read, and held, before the list: of a list of millions only their
    // lines are kept. Any line that does not read refuses the list before anything is written.
    if (!c.sostengo())
        return;
    const std::vector<ProveedorPadron> proveedores =
        proveedoresPadron(QStringLiteral("EXCLUSIONGAN"), QStringLiteral("FECVTOEXG"));
    QSet<QString> claves;
    // The same ClaveCuit() is used for the lookup in the loop below. With the raw CUIT here, the
    // filter could drop lines that the lookup needs.
    for (const ProveedorPadron &p : proveedores)
        claves.insert(PR::ClaveCuit(p.cuit));
    PR::ListaGanancias lista;
    PR::Fallo falla;
    // The order of the conditions counts: the audit row is written only for a list that was
    // accepted. The filter has the reader keep only the CUITs found in claves.
    if (!c.acepto(PR::LeoListaGanancias(
                      c.lista(), lista, falla,
                      [&claves](const QString &clave) { return claves.contains(clave); },
                      c.progreso()),
                  falla) ||
        !c.audito())
        return;
    for (std::size_t n = 0; n < proveedores.size(); ++n) {
        const ProveedorPadron &p = proveedores[n];
        if (!c.paso(p.numero + QStringLiteral(" / ") + p.cuit, p.nombre, qint64(n),
                    qint64(proveedores.size())))
            return;
        const auto it = lista.constFind(PR::ClaveCuit(p.cuit));
        const bool enLista = it != lista.cend();
        // No entry becomes an empty ExclusionGanancias. A supplier with 50 % stored and no entry
        // therefore differs and is updated to the empty values, while one that already holds those
        // values is skipped below.
        const PR::ExclusionGanancias nueva = enLista ? *it : PR::ExclusionGanancias{};
        if (igualPorcentaje(nueva.porcentaje, p.porcentaje) && nueva.vencimiento == p.vencimiento)
            continue;
        if (!actualizoExclusion(QStringLiteral("EXCLUSIONGAN"), QStringLiteral("FECVTOEXG"),
                                p.numero, nueva.porcentaje, nueva.vencimiento)) {
            c.fallo();
            return;
        }
        // The new date is listed with the text the list's entry carries; a supplier without an
        // entry gets ten blanks, the width of the column.
        const QString fechaTexto = enLista ? nueva.fechaTexto : QString(10, QLatin1Char(' '));
        const QString observacion = enLista ? QStringLiteral("Cambio de datos")
                                            : QStringLiteral("No Existente en el Padron");
        c.listo(ancho(p.numero, 10) + ancho(p.nombre, 35) + QLatin1Char(' ') + ancho(p.cuit, 15) +
                    porcentajePadron(p.porcentaje, 7) + QString(3, QLatin1Char(' ')) +
                    ancho(fechaPadron(p.vencimiento), 10) + QLatin1Char(' ') +
                    porcentajePadron(nueva.porcentaje, 10) + QString(2, QLatin1Char(' ')) +
                    ancho(fechaTexto, 10) + QString(2, QLatin1Char(' ')) + observacion,
                {QStringLiteral("$") + p.numero, QStringLiteral("$") + p.nombre,
                 QStringLiteral("$") + p.cuit, CeldaListado::Numero(p.porcentaje),
                 QStringLiteral("$") + fechaPadron(p.vencimiento),
                 CeldaListado::Numero(nueva.porcentaje), QStringLiteral("$") + fechaTexto,
                 QStringLiteral("$") + observacion});
    }
}

// Unlike in corroGanancias(), absence from the list means nothing here: only a supplier found in
// it, with a valid date that has not passed, is updated. Suppliers no longer listed keep the
// exclusion they have.
void corroExclusionIva(CorridaPadron &c)
{
    if (!c.abroLista())
        return;
    PR::ListaExclusionIva lista(c.lista());
    // Read through before any supplier is touched: a record that does not read, or out of the
    // CUIT order the halving needs, refuses the list.
    if (const LineasDanadas danadas = lista.Reviso(); danadas.Hay()) {
        c.rechazo(danadas.Texto(c.pedido().archivo));
        return;
    }
    if (!c.audito() || !c.sostengo())
        return;
    const std::vector<ProveedorPadron> proveedores =
        proveedoresPadron(QStringLiteral("EXCLUSIONIVA"), QStringLiteral("FECVTOEXI"));
    // Taken once, so that a run going past midnight judges all suppliers by the same day.
    const QDate hoy = QDate::currentDate();
    for (std::size_t n = 0; n < proveedores.size(); ++n) {
        const ProveedorPadron &p = proveedores[n];
        if (!c.paso(p.numero + QStringLiteral(" / ") + p.cuit, p.nombre, qint64(n),
                    qint64(proveedores.size())))
            return;
        const QString clave = PR::ClaveCuit(p.cuit);
        if (clave == QLatin1String("00000000000"))
            continue;
        const std::optional<PR::ExclusionIva> nueva = lista.Busco(clave);
        // Left alone: not in the list, nothing different, no valid date, or already expired. The
        // date test is strict, so an exclusion ending today is still written. !nueva must stay
        // first, because the other tests read through the optional.
        if (!nueva ||
            (igualPorcentaje(nueva->porcentaje, p.porcentaje) &&
             nueva->vencimiento == p.vencimiento) ||
            !nueva->vencimiento.isValid() || nueva->vencimiento < hoy)
            continue;
        if (!actualizoExclusion(QStringLiteral("EXCLUSIONIVA"), QStringLiteral("FECVTOEXI"),
                                p.numero, nueva->porcentaje, nueva->vencimiento)) {
            c.fallo();
            return;
        }
        const QString fecha = nueva->vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
        c.listo(ancho(p.numero, 10) + ancho(p.nombre, 41) + ancho(p.cuit, 18) +
                    porcentajePadron(p.porcentaje, 7) + QString(3, QLatin1Char(' ')) +
                    ancho(fechaPadron(p.vencimiento), 10) + QString(3, QLatin1Char(' ')) +
                    porcentajePadron(nueva->porcentaje, 10) + QString(2, QLatin1Char(' ')) + fecha,
                {QStringLiteral("$") + p.numero, QStringLiteral("$") + p.nombre,
                 QStringLiteral("$") + p.cuit, CeldaListado::Numero(p.porcentaje),
                 QStringLiteral("$") + fechaPadron(p.vencimiento),
                 CeldaListado::Numero(nueva->porcentaje), QStringLiteral("$") + fecha});
    }
}

// The suppliers by their CUIT as stored, the first in number order of each: read once, so that
// a list of millions of lines asks the database only of the lines of its suppliers.
class CuitsDeProveedores final
{
public:
    CuitsDeProveedores()
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT NUMERO,CUIT FROM PROVEEDO ORDER BY NUMERO"), QVariantList{},
            0, 0, *ConexionGestion);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // Not trimmed, unlike NUMERO, because the match is on the CUIT exactly as stored.
            const QString cuit = rst.Texto(QStringLiteral("CUIT"));
            // Suppliers with an empty CUIT are left out, or an empty text would find one. The
            // contains() test keeps the first supplier where several share a CUIT; insert() alone
            // would replace it with the last.
            if (!cuit.isEmpty() && !m_numeros.contains(cuit))
                m_numeros.insert(cuit, rst.Texto(QStringLiteral("NUMERO")).trimmed());
        }
    }
    // The supplier whose CUIT is written as the first text, else as the second; empty for none.
    QString proveedor(const QString &primero, const QString &segundo, QString &usado) const
    {
        // usado tells which spelling matched and is left as it was when none does. The order is
        // the caller's choice: corroAgentes() tries the hyphenated form first, corroRegimenes()
        // the one in the file.
        for (const QString &cuit : {primero, segundo}) {
            if (const auto n = m_numeros.constFind(cuit); n != m_numeros.cend()) {
                usado = cuit;
                return *n;
            }
        }
        return {};
    }

private:
    QHash<QString, QString> m_numeros;
};

QString lineaRegimen(const ClsProveedo &p, const QString &cuit, const QString &anterior,
                     const QString &nuevo, const QString &observacion)
{
    return ancho(p.NUMERO().trimmed(), 10) + ancho(p.RAZONSOC().trimmed(), 41) + ancho(cuit, 18) +
           anterior + QString(9, QLatin1Char(' ')) + nuevo + QString(3, QLatin1Char(' ')) +
           observacion;
}

std::vector<CeldaListado> celdasRegimen(const ClsProveedo &p, const QString &cuit,
                                        const QString &anterior, const QString &nuevo,
                                        const QString &observacion)
{
    // Same order as kCeldasRegimen. All six are texts, so each carries the "$" prefix that numeric
    // cells, made with CeldaListado::Numero(), do without.
    return {QStringLiteral("$") + p.NUMERO().trimmed(),
            QStringLiteral("$") + p.RAZONSOC().trimmed(),
            QStringLiteral("$") + cuit,
            QStringLiteral("$") + anterior,
            QStringLiteral("$") + nuevo,
            QStringLiteral("$") + observacion};
}

// Works in a single pass: suppliers are written while the file is still being read, so a list
// refused halfway has already caused updates. They are undone because acepto() sets the cancel
// flag and termino() then rolls back.
void corroAgentes(CorridaPadron &c)
{
    if (!c.audito() || !c.abroLista() || !c.sostengo())
        return;
    QIODevice &lista = c.lista();
    ClsProveedo p;
    p.setConexionActiva(*ConexionGestion);
    const CuitsDeProveedores cuits;
    // Each agent is marked as its line is read; the header is taken before the first.
    PR::Fallo falla;
    const PR::Rechazo rechazo = PR::LeoListaAgentes(
        lista,
        [&](const QString &cuit) {
            const QString conGuiones = PR::CuitConGuiones(cuit);
            // The file position serves as progress, since the number of lines is not known
            // beforehand. Returning false from this callback ends the reading; returning true
            // moves on to the next line.
            if (!c.paso(conGuiones, QString(), lista.pos(), lista.size()))
                return false;
            QString usado;
            const QString numero = cuits.proveedor(conGuiones, cuit, usado);
            // A CUIT that belongs to no supplier is passed over without an error or a listing
            // line.
            if (numero.isEmpty() || !p.Leer(numero))
                return true;
            c.muestro(conGuiones, p.RAZONSOC().trimmed());
            // Kept before setRETIVA(), since the listing needs the old value. A supplier already
            // at "A" is neither written, counted nor listed, so a CUIT repeated in the file
            // changes it once.
            const QString anterior = p.RETIVA().trimmed();
            if (anterior == QLatin1String("A"))
                return true;
            p.setRETIVA(QStringLiteral("A"));
            if (!p.Grabar(QStringLiteral("U"))) {
                c.fallo();
                return false;
            }
            const QString observacion = QStringLiteral("Cambio de Regimen");
            c.listo(lineaRegimen(p, conGuiones, anterior, QStringLiteral("A"), observacion),
                    celdasRegimen(p, conGuiones, anterior, QStringLiteral("A"), observacion));
            return c.sigue();
        },
        falla);
    c.acepto(rechazo, falla);
}

// The regime the list's code gives; empty for a code that leaves the supplier alone.
QString regimenDeCodigo(const QString &codigo)
{
    // Several codes share a regime, so the code cannot be recovered from RETIVA afterwards: "4"
    // and "5" both end as "2". That is why corroRegimenes() puts the code itself in the remark.
    if (codigo == QLatin1String("0") || codigo == QLatin1String("3"))
        return QStringLiteral("N");
    if (codigo == QLatin1String("1") || codigo == QLatin1String("2"))
        return codigo;
    if (codigo == QLatin1String("4") || codigo == QLatin1String("5"))
        return QStringLiteral("2");
    return {};
}

void corroRegimenes(CorridaPadron &c)
{
    if (!c.audito() || !c.abroLista())
        return;
    QIODevice &lista = c.lista();
    // Read once to refuse a list that does not read before any supplier is touched, then again
    // to apply it line by line.
    PR::Fallo falla;
    // The empty callback makes this first reading a check only. It takes c.progreso() to show its
    // advance, while the second reading shows it through paso() inside aplico. seek(0) has to come
    // between them, so that the second reading starts from the top again.
    if (!c.acepto(PR::LeoListaRegimenes(lista, {}, falla, c.progreso()), falla) || !lista.seek(0) ||
        !c.sostengo())
        return;
    ClsProveedo p;
    p.setConexionActiva(*ConexionGestion);
    const CuitsDeProveedores cuits;
    const auto aplico = [&](const PR::LineaRegimen &l) {
        if (!c.paso(l.cuit, QString(), lista.pos(), lista.size()))
            return false;
        QString usado;
        const QString numero = cuits.proveedor(l.cuit, PR::CuitConGuiones(l.cuit), usado);
        if (numero.isEmpty() || !p.Leer(numero))
            return true;
        const QString anterior = p.RETIVA().trimmed();
        const QString nuevo = regimenDeCodigo(l.codigo);
        // A supplier marked "A", the value corroAgentes() writes, keeps its mark whatever code the
        // list gives.
        if (anterior == QLatin1String("A") || nuevo.isEmpty())
            return true;
        QString observacion;
        // Only for code "3": two characters of the SI021P entry for the supplier's IMPUESTO, from
        // index 15, are compared with "01". The remark alone is enough to have the supplier
        // listed, even when nothing is written.
        if (l.codigo == QLatin1String("3") &&
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") + p.IMPUESTO().trimmed())
                    .mid(15, 2) == QLatin1String("01"))
            observacion = QStringLiteral("Codigo de impuestos erroneo ");
        const bool cambia = nuevo != anterior;
        // With RETIVA "1" and code "4", nuevo is "2" and the supplier is written; with RETIVA "2"
        // the same code changes nothing. If actualizoVencimiento is set, the second supplier is
        // written as well, for its date, even when the date is the one it had.
        if (cambia || c.pedido().actualizoVencimiento) {
            if (cambia) {
                observacion += QStringLiteral("Cambio Regimen - Codigo segun AFIP ") + l.codigo;
                p.setRETIVA(nuevo);
            }
            if (c.pedido().actualizoVencimiento) {
                observacion += QStringLiteral(" Actualizacion Fecha");
                p.setFECVTOIVA(l.vencimiento);
            }
            if (!p.Grabar(QStringLiteral("U"))) {
                c.fallo();
                return false;
            }
            // Counted at the write, and therefore listed below through listoSinCambio(); listo()
            // would count it twice.
            c.cuento();
        }
        if (!observacion.trimmed().isEmpty())
            c.listoSinCambio(lineaRegimen(p, usado, anterior, l.codigo, observacion),
                             celdasRegimen(p, usado, anterior, l.codigo, observacion));
        return c.sigue();
    };
    c.acepto(PR::LeoListaRegimenes(lista, aplico, falla), falla);
}

} // namespace

QString Titulo(Lista lista)
{
    return QString::fromUtf8(datosDe(lista).titulo);
}

QString Filtro(Lista lista)
{
    return QString::fromUtf8(datosDe(lista).filtro);
}

bool Proceso(const Pedido &pedido, RegistroListado &listado, const Avance &avance)
{
    // Written whole or not at all: on PostgreSQL its updates need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long run goes.
    const clsConexion::Entera entera(*ConexionGestion);
    // Declared after entera and so destroyed before it: the connection stays in that mode until
    // the run and its transaction are gone.
    CorridaPadron c(pedido, listado, avance);
    // When the transaction could not start no list is run, but termino() still follows: it closes
    // the listing, takes the rollback path and tells the user.
    if (c.sigue()) {
        switch (pedido.lista) {
        case Lista::Regimenes:
            corroRegimenes(c);
            break;
        case Lista::ExcGanancias:
            corroGanancias(c);
            break;
        case Lista::ExcRetIVA:
            corroExclusionIva(c);
            break;
        case Lista::AgenteRetIVA:
            corroAgentes(c);
            break;
        }
    }
    return c.termino();
}

} // namespace ActualizacionPadrones
