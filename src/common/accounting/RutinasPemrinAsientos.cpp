/*
 * Imports a file of fixed-length records as accounting entries, and numbers and looks up entries
 * and cost centres. ImportoAsientosContables checks the version and the connection and hands the
 * file to an Importacion, which loads it whole, reads the allowed period, runs the checking pass
 * for version 6 only, and then posts headers, lines and missing master rows in one transaction.
 * Both passes share the caches of known codes and the lists of masters still to be written.
 * OpenRecordset gives false for an empty result as well as for a failed read, so the code asks
 * Fallo() afterwards wherever the two must be told apart.
 */
#include "RutinasPemrinAsientos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "RegistroAsiento.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace RutinasPemrin {

namespace {

const QString kTitulo = QStringLiteral("Importación Contabilidad");
const QString kTituloControl = QStringLiteral("Control Importación");
// Takes the place of a blank account, and of a blank cost centre or business area that the account
// demands, when codes are looked up or added.
const QString kSinCodigo = QStringLiteral("WYA");
// The most entries one import posts before it asks, entry by entry, whether to go on.
constexpr int kTopeAsientos = 20000;

// Dereferences the connection without testing it, so callers must have passed
// ConexionContableConfigurada() first.
clsConexion &contable()
{
    return *ConexionContabilidad;
}

// Decides both the pair of tables an import writes to and whether the period limits apply: the
// transitory tables take lines of any period.
bool tablasTransitorias()
{
    return DatosGenerales.PeriodoFondos.AsientoTransitorio == QLatin1String("S");
}

QString usuario()
{
    // The management connection's login wins when there is one. Without it the accounting
    // connection must exist, as the pointer is used untested.
    const clsConexion *cn = ConexionGestion ? ConexionGestion.get() : ConexionContabilidad.get();
    return cn->AppUserLoggin.left(8);
}

// "yyyyMMdd", or eight blanks: written digit by digit, since every line of an import is keyed
// and checked against the period by it.
QString textoFecha(const QDate &fecha)
{
    // Blanks sort before the digits, so a line without a valid date falls below any lower limit
    // made of digits and counts as outside the period.
    if (!fecha.isValid())
        return QString(8, QLatin1Char(' '));
    // The buffer below has room for exactly four year digits, so other years are left to Qt's own
    // formatting.
    if (fecha.year() < 0 || fecha.year() > 9999)
        return fecha.toString(QStringLiteral("yyyyMMdd"));
    // The characters start uninitialised; the three calls below must fill 4 + 2 + 2 = 8 of them,
    // no more and no fewer.
    QString texto(8, Qt::Uninitialized);
    QChar *p = texto.data();
    // Fills the field from its last digit backwards, which gives the leading zeros: month 7 in two
    // places writes '7', then 0 % 10 = '0', so "07". It then moves p to the start of the next
    // field.
    const auto pongo = [&p](int valor, int cifras) {
        for (int i = cifras - 1; i >= 0; --i, valor /= 10)
            p[i] = QLatin1Char(static_cast<char>('0' + valor % 10));
        p += cifras;
    };
    pongo(fecha.year(), 4);
    pongo(fecha.month(), 2);
    pongo(fecha.day(), 2);
    return texto;
}

void informo(const QString &texto, const QString &titulo = kTitulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

bool pregunto(const QString &texto)
{
    // Only an explicit yes counts; whatever else the dialog returns is a no.
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo) ==
           Dialogos::Respuesta::Si;
}

// The name of a cost centre or business area from its table, as the readers give it.
QString nombreCentro(const QString &tabla, const QString &codigo)
{
    // An empty result means no connection, no such row or a failed read. A row that exists gives
    // exactly 30 characters even when its name is blank, which is why existeCentro can test
    // existence with isEmpty().
    if (!ConexionContableConfigurada())
        return {};
    Recordset rst;
    if (!contable().OpenRecordset(QStringLiteral("SELECT NOMBRE FROM ") + tabla +
                                      QStringLiteral(" WHERE CCOSTO = ?"),
                                  {RutinasBaseDatos::ValorTexto(codigo)}, rst, 3, 3))
        return {};
    return rst.Texto(QStringLiteral("NOMBRE")).leftJustified(30, QLatin1Char(' '), true);
}

// The trimmed code, or the placeholder code when it is blank.
QString codigoOComodin(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return c.isEmpty() ? kSinCodigo : c;
}

// The import of one file. The checking pass asks its questions and only collects the codes to
// add; every row, masters included, is written in the posting transaction, and the rejects go to
// a temporary file that takes the place of ACRECH.DAT once that transaction has committed. An
// import that stops leaves the tables and ACRECH.DAT as they were.
class Importacion final
{
public:
    // The target tables and the record length are fixed here for the whole import, so both passes
    // cut the file alike and lines and headers go to the same pair of tables.
    Importacion(const QString &origen, int version, bool renumera)
        : m_origen(origen), m_version(version), m_renumera(renumera),
          m_largo(LargoRegistro(version)),
          m_cabecera(tablasTransitorias() ? QStringLiteral("ASIENTTC")
                                          : QStringLiteral("ASIENTOC")),
          m_renglones(tablasTransitorias() ? QStringLiteral("ASIENTTI")
                                           : QStringLiteral("ASIENTOI"))
    {
    }

    bool ejecuto(const QString &ruta);

private:
    // What an account asks of its lines: a cost centre, a business area.
    struct Exige
    {
        bool centro = false;
        bool area = false;
    };
    // The values index m_permitido and the two text arrays in permito(), so their order must stay
    // the same in all of them.
    enum Clase { Cuenta, Centro, Area, Comprobante };

    // Gives no value for a record that cannot be read in the chosen version. The checking pass
    // skips such a record, the posting pass stops on it.
    std::optional<LineaAsiento> leo(int indice, TextosLeidos textos = TextosLeidos::Todos) const;
    bool leoPeriodo();
    bool enPeriodo(const LineaAsiento &l) const;
    bool controlo();
    bool permito(Clase clase, const QString &codigo);
    std::optional<Exige> exigeCuenta(const QString &cuenta);
    bool existeCentro(Clase clase, const QString &codigo);
    bool existeComprobante(const QString &codigo);
    bool agregoCentros(const LineaAsiento &l, Exige exige, bool preguntando);
    bool posteo();
    bool grabo(const QString &sentencia, const QVariantList &valores, const QString &titulo);
    bool agregoMaestros();
    bool grabo(const LineaAsiento &l, const QString &numero);
    bool graboCabecera(const LineaAsiento &l, const QString &numero);
    bool rechazo(int indice);
    bool existeAsiento(const QDate &fecha, const QString &asiento);
    QDate hoySiFalta(const QDate &fecha) const { return fecha.isValid() ? fecha : m_hoy; }

    // The day and user the rows are stamped with, taken once per import: the clock and the
    // login are no business of each line.
    QDate m_hoy = QDate::currentDate();
    QString m_usuario = usuario();
    QString m_origen;
    int m_version;
    bool m_renumera;
    int m_largo;
    QString m_cabecera;
    QString m_renglones;
    QByteArray m_datos;
    int m_registros = 0;
    // These limits let through every date with a four-digit year; they stay in force when the
    // transitory tables are used or no period is stored.
    QString m_desde = QStringLiteral("00000000");
    QString m_hasta = QStringLiteral("99999999");

    // Codes known to exist (or to be added by this import) and those to add.
    QHash<QString, std::optional<Exige>> m_cuentas;
    // Index 0 holds cost centres, index 1 business areas. A false value records that the code was
    // looked up and not found; it turns true once the code is queued to be added.
    QHash<QString, bool> m_centros[2];
    // Holds only codes found or queued, so a missing one is looked up again each time.
    QSet<QString> m_comprobantes;
    // This list and the next two are queues: agregoMaestros() inserts their contents and empties
    // them, so no master is written twice.
    QList<QPair<QString, Exige>> m_cuentasNuevas;
    QStringList m_centrosNuevos[2];
    QList<QPair<QString, QString>> m_comprobantesNuevos;
    // Indexed by Clase. Only a yes is kept; a no needs no memory because it ends the import.
    bool m_permitido[4] = {false, false, false, false};
    // The entry numbers already in the header table, by date: a file holds many entries of few
    // dates, so each date is read once per pass, not each entry. Kept folded, as the engines
    // compare texts without regard to case.
    QHash<QDate, QSet<QString>> m_existentes;

    // Created at the first reject, so an import without rejects leaves ACRECH.DAT alone. A
    // QSaveFile destroyed before its commit() discards what was written to it.
    std::unique_ptr<QSaveFile> m_rechazos;
};

std::optional<LineaAsiento> Importacion::leo(int indice, TextosLeidos textos) const
{
    // The index is widened before multiplying so that the offset of a record in a large file does
    // not overflow an int. With records of 200 bytes, index 3 would start at byte 600.
    std::optional<LineaAsiento> l = LeoRegistro(
        m_version, m_datos.mid(static_cast<qsizetype>(indice) * m_largo, m_largo), nullptr, textos);
    // Files written by the program never hold a line "0000" (a version-3 header).
    if (!l || l->Renglon == 0)
        return std::nullopt;
    // The fields cleared or filled here are ones the posting pass stores for both versions. The
    // three dates fall back on the entry date, and the origin is the one given by the caller.
    if (m_version == 5) {
        // The version-5 record in the version-6 layout.
        l->ANegocio.clear();
        l->Cotizacion = 0;
        l->TasaIva = 0;
        l->FechaMov = l->Fecha;
        l->FAjuste = l->Fecha;
        l->FechaMovAsiento = l->Fecha;
        l->Origen = m_origen;
        l->LetraAsiento.clear();
        l->CliProv.clear();
    }
    // Must come before the implied rate is worked out below, so that the rate is taken from the
    // foreign amount that will really be stored, here 0.
    if (DatosGenerales.PeriodoFondos.TipoContab == QLatin1String("C"))
        l->ImpExtr = 0;
    if (m_version == 5)
        l->Cotizacion = CotizacionImplicita(l->ImpLocal, l->ImpExtr);
    return l;
}

bool Importacion::leoPeriodo()
{
    // Leaves m_desde and m_hasta at their widest. A missing CG00107 row does the same and still
    // succeeds; only a failed read gives false.
    if (tablasTransitorias())
        return true;
    Recordset rst;
    if (!contable().OpenRecordset(QStringLiteral("SELECT FUNCION FROM TABLASC WHERE CLAVE = ?"),
                                  {QStringLiteral("CG00107")}, rst, 3, 3))
        return !contable().Fallo();
    // The text is padded to 18 characters so that both cuts are always full. "20240101  20241231"
    // gives 20240101 as the first day and 20241231 as the last; the two characters between them
    // are ignored.
    const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(18, QLatin1Char(' '));
    m_desde = f.mid(0, 8);
    m_hasta = f.mid(10, 8);
    return true;
}

bool Importacion::enPeriodo(const LineaAsiento &l) const
{
    // Year, month and day in fixed width sort as text in date order, so plain string comparison is
    // enough. Both limits are inside the period: with an upper limit of 20241231, 20241231 passes
    // and 20250101 does not.
    const QString fecha = textoFecha(l.Fecha);
    return fecha >= m_desde && fecha <= m_hasta;
}

bool Importacion::ejecuto(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        informo(QStringLiteral("No se puede abrir el archivo ") + ruta + QStringLiteral(": ") +
                archivo.errorString());
        return false;
    }
    m_datos = archivo.readAll();
    // Characters after the last whole record are no record: they are left out.
    m_registros = static_cast<int>(m_datos.size() / m_largo);
    // An empty file, or one shorter than a single record, counts as a successful import that
    // changes nothing.
    if (m_registros == 0)
        return true;
    if (!leoPeriodo())
        return false;
    // A version-5 file skips the questions: the accounts, and the centres and areas they demand,
    // are added without asking while its lines are posted. The checking pass writes nothing, so
    // stopping here needs no undoing.
    if (m_version == 6 && !controlo())
        return false;
    return posteo();
}

// Asks once per kind of code and import whether missing codes may be added.
bool Importacion::permito(Clase clase, const QString &codigo)
{
    // After the first yes, further missing codes of the same kind are added silently; the question
    // names only the code that raised it.
    if (m_permitido[clase])
        return true;
    static const char *const palabras[] = {"Cuenta ", "C. Costo ", "A. Negocio ",
                                           "Cód.Comprobante "};
    static const char *const preguntas[] = {"Desea agregar las Cuentas Inexistentes?",
                                            "Desea agregar los C. Costo Inexistentes?",
                                            "Desea agregar las A. Negocio Inexistentes?",
                                            "Desea agregar los C.Comprobante Inexistentes?"};
    m_permitido[clase] =
        pregunto(QString::fromUtf8(palabras[clase]) + codigo.trimmed() +
                 QStringLiteral(" No Existe. \n") + QString::fromUtf8(preguntas[clase]));
    return m_permitido[clase];
}

// What the account asks of its lines; nothing when it does not exist (nor is to be added). A
// read that fails is reported by the connection and ends the import.
std::optional<Importacion::Exige> Importacion::exigeCuenta(const QString &cuenta)
{
    // A cached empty value means the account was looked up and does not exist. The caller then
    // replaces it with the requirements of the account it queues.
    if (const auto hallada = m_cuentas.constFind(cuenta); hallada != m_cuentas.constEnd())
        return *hallada;
    Recordset rst;
    std::optional<Exige> exige;
    if (contable().OpenRecordset(
            QStringLiteral("SELECT GENCCOSTO, GENANEGOC FROM CUENTAS WHERE NROCUENTA = ?"),
            {cuenta}, rst, 3, 3))
        exige = Exige{rst.Texto(QStringLiteral("GENCCOSTO")) == QLatin1String("S"),
                      rst.Texto(QStringLiteral("GENANEGOC")) == QLatin1String("S")};
    // A failed read is not remembered, as it would otherwise pass for a missing account. Callers
    // must ask Fallo() before they trust an empty answer.
    if (!contable().Fallo())
        m_cuentas.insert(cuenta, exige);
    return exige;
}

bool Importacion::existeCentro(Clase clase, const QString &codigo)
{
    QHash<QString, bool> &conocidos = m_centros[clase == Centro ? 0 : 1];
    if (const auto hallado = conocidos.constFind(codigo); hallado != conocidos.constEnd())
        return *hallado;
    // A failed read also yields an empty name and so looks like a missing code; agregoCentros()
    // asks Fallo() before acting on a false.
    const bool existe =
        !(clase == Centro ? LeoNombreCentroCostos(codigo) : LeoNombreAreaNegocio(codigo)).isEmpty();
    conocidos.insert(codigo, existe);
    return existe;
}

bool Importacion::existeComprobante(const QString &codigo)
{
    // Voucher codes live in TABLASC under the key "CG011" plus the code.
    if (m_comprobantes.contains(codigo))
        return true;
    Recordset rst;
    const bool existe = contable().OpenRecordset(
        QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE = ?"),
        QVariantList{QString(QStringLiteral("CG011") + codigo)}, rst, 3, 3);
    if (existe)
        m_comprobantes.insert(codigo);
    return existe;
}

// The cost centre and business area the line needs, added (after asking, while checking) when
// missing; a blank one that the account needs stands as the placeholder code.
bool Importacion::agregoCentros(const LineaAsiento &l, Exige exige, bool preguntando)
{
    // The codes are held by reference to the line, which outlives this loop.
    const struct
    {
        Clase clase;
        const QString &codigo;
        bool exigido;
    } centros[] = {{Centro, l.CCosto, exige.centro}, {Area, l.ANegocio, exige.area}};
    for (const auto &c : centros) {
        // While checking, a centre the account does not demand is still looked up if the line
        // carries one; while posting, only demanded ones are. A blank one that is not demanded is
        // skipped in both passes.
        if (!c.exigido && (!preguntando || c.codigo.trimmed().isEmpty()))
            continue;
        const QString codigo = codigoOComodin(c.codigo);
        if (existeCentro(c.clase, codigo))
            continue;
        if (contable().Fallo() || (preguntando && !permito(c.clase, codigo)))
            return false;
        // Marked as existing at once, before the row is written, so that the next line with this
        // code neither asks again nor queues a second insert.
        m_centros[c.clase == Centro ? 0 : 1].insert(codigo, true);
        m_centrosNuevos[c.clase == Centro ? 0 : 1].append(codigo);
    }
    return true;
}

// The checking pass of a version-6 file: every question before anything is posted.
bool Importacion::controlo()
{
    // The warning about dates outside the period is given once, however many lines are affected;
    // those lines are passed over here and again when posting.
    bool fueraAvisado = false;
    QString anterior;
    for (int i = 0; i < m_registros; ++i) {
        // A record of another version is passed over here; the posting pass stops on it. Only
        // the texts this pass checks are taken out of it.
        const std::optional<LineaAsiento> l = leo(i, TextosLeidos::DeControl);
        if (!l)
            continue;
        if (!enPeriodo(*l)) {
            if (!fueraAvisado)
                informo(QStringLiteral("Fecha Fuera de Rango. Algunos Asientos NO serán "
                                       "incorporados."));
            fueraAvisado = true;
            continue;
        }
        // Must be built as in the posting pass, since the same text is the key of m_cuentas there.
        const QString cuenta = codigoOComodin(l->Cuenta);
        std::optional<Exige> exige = exigeCuenta(cuenta);
        if (contable().Fallo())
            return false;
        if (!exige) {
            if (!permito(Cuenta, cuenta))
                return false;
            // A new account takes its requirements from the first line that uses it: with a cost
            // centre filled in and the business area blank, it will demand a centre and no area.
            // Later lines of the account are held to that.
            exige = Exige{!l->CCosto.trimmed().isEmpty(), !l->ANegocio.trimmed().isEmpty()};
            m_cuentas.insert(cuenta, exige);
            m_cuentasNuevas.append({cuenta, *exige});
        }
        if (!agregoCentros(*l, *exige, true))
            return false;
        // A blank voucher code is accepted as it is. A missing one can be added only if its name
        // is found under SI121 or, failing that, SI341; otherwise the import ends before posting.
        const QString codigo = l->Codigo.trimmed();
        if (!codigo.isEmpty() && !existeComprobante(codigo)) {
            if (contable().Fallo() || !permito(Comprobante, codigo))
                return false;
            QString nombre = LeoFuncionTablas(QStringLiteral("SI121") + codigo);
            if (nombre.isEmpty())
                nombre = LeoFuncionTablas(QStringLiteral("SI341") + codigo);
            if (nombre.isEmpty()) {
                informo(QStringLiteral("No se pudo Agregar el C.Comprobante."), kTituloControl);
                return false;
            }
            m_comprobantes.insert(codigo);
            // The layout is positional: the name is cut to 15 characters and padded to 30, the
            // fixed text starts right after it, and the whole is padded to 100.
            const QString funcion =
                nombre.left(15).leftJustified(30) + QStringLiteral("N   NNNNNNNNN");
            m_comprobantesNuevos.append(
                {QStringLiteral("CG011") + codigo, funcion.leftJustified(100)});
        }
        // Comparing with the previous key asks once per run of lines of an entry instead of once
        // per line. A yes does not overwrite anything: the posting pass sends the existing entry's
        // lines to the rejects. When renumbering, the lookup is skipped altogether.
        const QString clave = textoFecha(l->Fecha) + l->Asiento;
        if (!m_renumera && clave != anterior && existeAsiento(l->Fecha, l->Asiento) &&
            !pregunto(QStringLiteral("Asiento ") + textoFecha(l->Fecha) + QLatin1Char(' ') +
                      l->Asiento + QStringLiteral(" Ya Existe.\nContinua Importación?")))
            return false;
        // existeAsiento() answers false when its read fails, so the failure has to be caught here.
        if (contable().Fallo())
            return false;
        anterior = clave;
    }
    return true;
}

bool Importacion::existeAsiento(const QDate &fecha, const QString &asiento)
{
    // The first question about a date reads all its entry numbers with one query; later ones are
    // answered from memory. False can also mean a failed read, which is not cached and which
    // callers must check with Fallo().
    auto hallada = m_existentes.constFind(fecha);
    if (hallada == m_existentes.constEnd()) {
        Recordset rst;
        QSet<QString> numeros;
        if (contable().OpenRecordset(QStringLiteral("SELECT ASIENTO FROM ") + m_cabecera +
                                         QStringLiteral(" WHERE FECHA = ?"),
                                     {fecha}, rst, 3, 3))
            for (; !rst.Eof(); rst.MoveNext())
                numeros.insert(rst.Texto(QStringLiteral("ASIENTO")).toCaseFolded());
        if (contable().Fallo())
            return false;
        hallada = m_existentes.insert(fecha, numeros);
    }
    // The number is trimmed and folded like the stored ones, so "ab0001 " matches "AB0001".
    return hallada->contains(asiento.trimmed().toCaseFolded());
}

bool Importacion::grabo(const QString &sentencia, const QVariantList &valores,
                        const QString &titulo)
{
    return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, contable(), titulo);
}

// Runs once at the start of posting, for what the checking pass queued, and again before each
// line, where it usually finds the queues empty. It must be called inside the posting transaction
// so that the new masters disappear with the entries if the import stops.
bool Importacion::agregoMaestros()
{
    const QVariant hoy = m_hoy;
    const QString &quien = m_usuario;
    for (const auto &[cuenta, exige] : m_cuentasNuevas)
        if (!grabo(QStringLiteral(
                       "INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,CODAJUSTE,SALDOLOCAL,SALDOEXTR,"
                       "IMPUTABLE,SALAJUSANT,SALAJUSACT,SALEJERANT,GENCCOSTO,CODMONEDA,"
                       "GENANEGOC,COTIZTRAS,IMPUTABLEO,FECALTA,USUARIO,FECMODI,USRMODI) VALUES "
                       "(?,'.','NO',0,0,'S',0,0,0,?,'L',?,'1','S',?,?,?,?)"),
                   {cuenta, exige.centro ? QStringLiteral("S") : QStringLiteral("N"),
                    exige.area ? QStringLiteral("S") : QStringLiteral("N"), hoy, quien, hoy, quien},
                   QStringLiteral("Graba Cuenta Contabilidad")))
            return false;
    m_cuentasNuevas.clear();
    // Index 0 goes to CCOSTOS and index 1 to CCOSTO2, the same numbering as in m_centros.
    for (int t = 0; t < 2; ++t) {
        for (const QString &codigo : m_centrosNuevos[t])
            if (!grabo(QStringLiteral("INSERT INTO ") +
                           (t == 0 ? QStringLiteral("CCOSTOS") : QStringLiteral("CCOSTO2")) +
                           QStringLiteral(" (CCOSTO,NOMBRE,SALDOML,SALDOME,IMPUTABLE,IMPUTABLEO,"
                                          "SALDOMLP,SALDOMEP,CONTCTA,CONTCTP,FECALTA,USUARIO,"
                                          "FECMODI,USRMODI) VALUES "
                                          "(?,'.',0,0,'S','N',0,0,'N','N',?,?,?,?)"),
                       {codigo, hoy, quien, hoy, quien}, QStringLiteral("Graba C.Costo/A.Neg.")))
                return false;
        m_centrosNuevos[t].clear();
    }
    for (const auto &[clave, funcion] : m_comprobantesNuevos)
        if (!grabo(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES (?,?)"),
                   {clave, funcion}, QStringLiteral("Graba Tablas")))
            return false;
    m_comprobantesNuevos.clear();
    return true;
}

// Uses the first posted line of the entry as the source of the header data. The number is passed
// apart because renumbering may have replaced the one in the file. Values are bound by position
// and must follow the column list.
bool Importacion::graboCabecera(const LineaAsiento &l, const QString &numero)
{
    using RutinasBaseDatos::ValorTexto;
    const QString &quien = m_usuario;
    return grabo(QStringLiteral("INSERT INTO ") + m_cabecera +
                     QStringLiteral(" (FECHA,ASIENTO,CODIGO,CASA,NUMERO,TEXTO,CODTEXT,REVERSION,"
                                    "REPETICION,ORIGEN,FECHAMOV,LETRA,CLTEPROV,FECALTA,USUARIO,"
                                    "FECMODI,USRMODI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                 {l.Fecha, ValorTexto(numero), ValorTexto(l.CodigoAsiento),
                  ValorTexto(l.CasaAsiento), ValorTexto(l.NumeroAsiento), ValorTexto(l.Texto),
                  ValorTexto(l.CodText), ValorTexto(l.Reversion), ValorTexto(l.Repeticion),
                  ValorTexto(l.Origen), l.FechaMovAsiento, ValorTexto(l.LetraAsiento),
                  ValorTexto(l.CliProv), hoySiFalta(l.FecAltaAsiento), quien,
                  hoySiFalta(l.FecModiAsiento), quien},
                 QStringLiteral("Graba Cabecera Asiento"));
}

// The line row, after the masters it needs.
bool Importacion::grabo(const LineaAsiento &l, const QString &numero)
{
    using RutinasBaseDatos::ValorTexto;
    const QString cuenta = codigoOComodin(l.Cuenta);
    // Normally answered from the cache after a checking pass. For version 5 this is the first look
    // at the account, and a missing one is queued here without a question.
    std::optional<Exige> exige = exigeCuenta(cuenta);
    if (contable().Fallo())
        return false;
    if (!exige) {
        exige = Exige{!l.CCosto.trimmed().isEmpty(), !l.ANegocio.trimmed().isEmpty()};
        m_cuentas.insert(cuenta, exige);
        m_cuentasNuevas.append({cuenta, *exige});
    }
    // The masters are written before the line, so a line row never precedes the account it refers
    // to.
    if (!agregoCentros(l, *exige, false) || !agregoMaestros())
        return false;
    // The signed columns hold debits as positive and everything else as negative, so their sum is
    // the balance: 100 is stored as 100 for "D" and as -100 otherwise.
    const double signo = l.DH == QLatin1String("D") ? 1 : -1;
    const bool conSubdiario = !l.Subdiario.trimmed().isEmpty();
    // Tax columns stay null on lines without a subsidiary ledger. On lines with one, a missing
    // amount becomes 0, so null and zero keep different meanings.
    const auto impuesto = [conSubdiario](const std::optional<double> &valor) {
        return conSubdiario ? QVariant(valor.value_or(0)) : QVariant();
    };
    const QString &quien = m_usuario;
    return grabo(
        QStringLiteral("INSERT INTO ") + m_renglones +
            QStringLiteral(" (FECHA,ASIENTO,RNG,CUENTA,CCOSTO,ANEGOC,CODIGO,CASA,NUMERO,DH,"
                           "IMPLOCAL,IMPEXTR,IMPSLOCAL,IMPSEXTR,COTIZACION,CONCEPTO,LETRA,"
                           "IMPORTE,FECHAMOV,SUBDIARIO,NETOGRAVADO,NOGRAVADO,IMPINTERNO,IVA,"
                           "IVANOINS,PRECIVA,PERCIBTOS,RETIVA,FECEMISION,TASAIVA,FAJUSTE,"
                           "FECALTA,USUARIO,FECMODI,USRMODI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                           "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {l.Fecha,
         ValorTexto(numero),
         l.Renglon,
         cuenta,
         ValorTexto(l.CCosto),
         ValorTexto(l.ANegocio),
         ValorTexto(l.Codigo),
         ValorTexto(l.Casa),
         ValorTexto(l.Numero),
         ValorTexto(l.DH),
         l.ImpLocal,
         l.ImpExtr,
         signo * l.ImpLocal,
         signo * l.ImpExtr,
         l.Cotizacion,
         ValorTexto(l.Concepto),
         ValorTexto(l.Letra),
         l.Importe.value_or(0),
         l.FechaMov,
         ValorTexto(l.Subdiario),
         impuesto(l.NetoGravado),
         impuesto(l.NoGravado),
         impuesto(l.ImpInterno),
         impuesto(l.Iva),
         impuesto(l.IvaNoIns),
         impuesto(l.PrecIva),
         impuesto(l.PercIbtos),
         impuesto(l.RetIva),
         conSubdiario ? QVariant(l.FecEmision) : QVariant(),
         impuesto(l.TasaIva),
         l.FAjuste.isValid() ? l.FAjuste : l.Fecha,
         hoySiFalta(l.FecAlta),
         quien,
         hoySiFalta(l.FecModi),
         quien},
        QStringLiteral("Graba Renglón ") +
            QString::number(l.Renglon).rightJustified(4, QLatin1Char('0')));
}

// The record goes, as it was read, to the file of rejects of this import.
bool Importacion::rechazo(int indice)
{
    // The file is opened only when there is something to reject; ACRECH.DAT itself is not replaced
    // until commit().
    if (!m_rechazos) {
        m_rechazos =
            std::make_unique<QSaveFile>(DirectorioEmpresaActual + QStringLiteral("ACRECH.DAT"));
        if (!m_rechazos->open(QIODevice::WriteOnly)) {
            informo(QStringLiteral("No se puede crear el archivo de rechazos ") +
                    m_rechazos->fileName() + QStringLiteral(": ") + m_rechazos->errorString());
            return false;
        }
    }
    // The raw bytes are copied instead of the parsed line, so the rejects keep the layout of the
    // source file.
    const QByteArray registro = m_datos.mid(static_cast<qsizetype>(indice) * m_largo, m_largo);
    if (m_rechazos->write(registro) != registro.size()) {
        informo(QStringLiteral("No se puede grabar el archivo de rechazos: ") +
                m_rechazos->errorString());
        return false;
    }
    return true;
}

bool Importacion::posteo()
{
    // Each early return below leaves without commit(), so the entries and masters written so far
    // are given up.
    Transaccion transaccion(contable());
    if (!transaccion.Iniciada() || !agregoMaestros())
        return false;
    // The entries already there are read again inside the transaction.
    m_existentes.clear();
    // Lets the lines of an entry be scattered through the file: key "20240315" + "000012" may lead
    // to posted number "000047", and each later line with that key joins it.
    QHash<QString, QString> asientos; // entry date and file number -> number posted
    // Remembers only the latest rejected key, which spares a lookup for the lines that follow it
    // directly. Lines of an existing entry that come back later are recognised again by
    // existeAsiento().
    QString rechazado;
    int nuevos = 0;
    for (int i = 0; i < m_registros; ++i) {
        // Keeps the interface responsive during long imports, at records 0, 256, 512 and so on.
        if (i % 256 == 0)
            QCoreApplication::processEvents();
        const std::optional<LineaAsiento> l = leo(i);
        // One unreadable record abandons the whole import, including the entries already written
        // in this transaction.
        if (!l) {
            informo(QStringLiteral("El Formato No Coincide"));
            return false;
        }
        if (!enPeriodo(*l))
            continue;
        const QString clave = textoFecha(l->Fecha) + l->Asiento;
        if (clave == rechazado) {
            if (!rechazo(i))
                return false;
            continue;
        }
        // Looked up before existeAsiento(), whose cached numbers do not include the entries posted
        // by this loop.
        auto hallado = asientos.constFind(clave);
        if (hallado == asientos.constEnd()) {
            QString numero = l->Asiento;
            if (m_renumera) {
                // The next number comes from the header tables, so the header of each entry has to
                // be inserted before the number of the next one is asked for.
                numero = ProximoNumeroAsiento(l->Fecha, l->Asiento);
                if (numero.isEmpty()) {
                    informo(QStringLiteral("No queda número libre para el asiento ") + l->Asiento +
                            QLatin1Char('.'));
                    return false;
                }
            } else if (existeAsiento(l->Fecha, l->Asiento)) {
                rechazado = clave;
                if (!rechazo(i))
                    return false;
                continue;
            }
            // Catches a failed read in either branch above before it is taken for a free number.
            if (contable().Fallo())
                return false;
            // The first 20000 new entries are posted without a question. From the next one on, a
            // yes continues the import but sends that entry to the rejects, and a no abandons
            // everything.
            if (++nuevos > kTopeAsientos) {
                if (!pregunto(QStringLiteral("Asiento ") + textoFecha(l->Fecha) + QLatin1Char(' ') +
                              l->Asiento + QStringLiteral(" Supera Tope\nContinua Importación?")))
                    return false;
                rechazado = clave;
                if (!rechazo(i))
                    return false;
                continue;
            }
            if (!graboCabecera(*l, numero))
                return false;
            // Recorded only after the header has been written, so each key in the map has a header
            // for its lines.
            hallado = asientos.insert(clave, numero);
        }
        if (!grabo(*l, *hallado))
            return false;
    }
    // Pending bytes are forced out while the transaction can still be dropped; a full disk
    // discovered after the commit would leave posted entries with their rejects lost.
    if (m_rechazos && !m_rechazos->flush()) {
        informo(QStringLiteral("No se puede grabar el archivo de rechazos: ") +
                m_rechazos->errorString());
        return false;
    }
    if (!transaccion.commit())
        return false;
    // The database goes first, so ACRECH.DAT is never replaced for an import that was not posted.
    // If the replacement fails, the entries remain, so the user is told and the result is still
    // true.
    if (m_rechazos && !m_rechazos->commit()) {
        informo(QStringLiteral("Los asientos fueron incorporados, pero no se pudo reemplazar ") +
                m_rechazos->fileName() + QStringLiteral(": ") + m_rechazos->errorString());
    }
    return true;
}

} // namespace

bool ConexionContableConfigurada()
{
    return ConexionContabilidad && ConexionContabilidad->State() == 1;
}

QString Sequence(const QString &numero)
{
    // Short numbers are filled with zeros on the right and longer ones cut to six characters, so
    // "12" counts as "120000".
    QString siguiente = numero.leftJustified(6, QLatin1Char('0'), true);
    // Adds one from the right with carry, each character staying within its own kind: "000199"
    // gives "000200" and "00000Z" gives "00001A".
    for (qsizetype i = siguiente.size() - 1; i >= 0; --i) {
        const QChar c = siguiente.at(i);
        if (c == QLatin1Char('9')) {
            siguiente[i] = QLatin1Char('0');
        } else if (c == QLatin1Char('Z') || c == QLatin1Char('z')) {
            // Z is 25 places after A, so this wraps to A, or z to a, and the loop carries on to
            // the left.
            siguiente[i] = QChar(c.unicode() - 25);
        } else if ((c >= QLatin1Char('0') && c < QLatin1Char('9')) ||
                   (c >= QLatin1Char('A') && c < QLatin1Char('Z')) ||
                   (c >= QLatin1Char('a') && c < QLatin1Char('z'))) {
            siguiente[i] = QChar(c.unicode() + 1);
            return siguiente;
        } else {
            // A character that is neither digit nor unaccented letter absorbs the carry and
            // becomes 1: "00A-99" gives "00A100".
            siguiente[i] = QLatin1Char('1');
            return siguiente;
        }
    }
    // The carry ran past the first character, as with "999999": no number follows, and callers
    // must treat the empty text as such.
    return {};
}

bool VerificoAsiento(const QDate &fecha, const QString &asiento, TablaAsientos tabla)
{
    // Without an open connection the answer is the same false as for an entry that does not exist.
    if (!ConexionContableConfigurada())
        return false;
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT ASIENTO FROM ") +
                   (tabla == TablaAsientos::Transitorios ? QStringLiteral("ASIENTTC")
                                                         : QStringLiteral("ASIENTOC")) +
                   QStringLiteral(" WHERE ASIENTO = ? AND FECHA = ?"),
               {RutinasBaseDatos::ValorTexto(asiento.trimmed()), fecha}, 3, 3, contable()) != 0;
}

QString ProximoNumeroAsiento(const QDate &fecha, const QString &asiento)
{
    if (!ConexionContableConfigurada())
        return {};
    // Only the length of the configured prefix is used; the prefix itself is taken from the given
    // entry number. With a length of 2, "AB0001" searches among the numbers that start with "AB".
    const QString prefijo = DatosGenerales.PeriodoFondos.Prefijo.trimmed();
    const int largo = static_cast<int>(prefijo.size());
    const QString h = asiento.left(largo).trimmed();
    const auto ultimo = [&](const QString &tabla) -> std::optional<QString> {
        QString sentencia = QStringLiteral("SELECT FECHA, ASIENTO FROM ") + tabla +
                            QStringLiteral(" WHERE FECHA <= ?");
        QVariantList valores{fecha};
        if (!prefijo.isEmpty()) {
            sentencia += QStringLiteral(" AND SUBSTR(ASIENTO,1,%1) = ?").arg(largo);
            valores << h;
        }
        // The first row is the highest number of the latest day up to the given date, not the
        // highest number of all.
        sentencia += QStringLiteral(" ORDER BY FECHA DESC, ASIENTO DESC");
        Recordset rst;
        if (!contable().OpenRecordset(sentencia, valores, rst, 3, 3))
            return std::nullopt;
        return rst.Texto(QStringLiteral("ASIENTO"));
    };
    std::optional<QString> hallado;
    if (tablasTransitorias())
        hallado = ultimo(QStringLiteral("ASIENTTC"));
    // With no matching entry in the transitory table, numbering continues from the definitive one.
    if (!hallado)
        hallado = ultimo(QStringLiteral("ASIENTOC"));
    if (contable().Fallo())
        return {};
    // With no earlier number the series starts from the prefix and zeros: "AB0000" becomes
    // "AB0001" in Sequence(). If "AB0041" is found, the result is "AB0042"; a short "41" without
    // prefix is first filled to "000041".
    QString inicio = h + QString(6 - h.size(), QLatin1Char('0'));
    if (hallado && hallado->startsWith(h))
        inicio = hallado->trimmed().rightJustified(6, QLatin1Char('0'), true);
    return Sequence(inicio);
}

QString LeoNombreCentroCostos(const QString &codigo)
{
    return nombreCentro(QStringLiteral("CCOSTOS"), codigo);
}

QString LeoNombreAreaNegocio(const QString &codigo)
{
    return nombreCentro(QStringLiteral("CCOSTO2"), codigo);
}

bool ImportoAsientosContables(const QString &origen, const QString &version, const QString &archivo,
                              bool renumera)
{
    // Only the first character counts: "5" gives 5, "7.2" gives 7, and a text that starts with no
    // digit gives 0 and is refused.
    const int valor = version.trimmed().left(1).toInt();
    if (valor < 5)
        return false;
    // Without the accounting program's database there is nothing to post to: nothing is done.
    if (!ConexionContableConfigurada())
        return false;
    // Versions above 6 are read with the version-6 layout. The object lives for this call only, so
    // permissions and known codes do not carry over to another import.
    return Importacion(origen, valor >= 6 ? 6 : 5, renumera).ejecuto(archivo);
}

} // namespace RutinasPemrin
