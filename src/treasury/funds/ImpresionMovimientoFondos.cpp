/*
 * Prints one stored fund movement, as a deposit slip or as a two-column voucher form, on an output
 * chosen once and reprinted until the user accepts it. ListaOPRC warns of lines that will not fit,
 * shows the options and repeats Imprimo, which picks boleta for voucher type BD and formulario for
 * the rest. Both read the movement again through lineasDe at each attempt and write through
 * Salida, which holds on to the first failure. The lookups of banks and voucher codes answer in
 * globals such as Encontrado and ComprobanteTipo, so these must be read before another lookup
 * runs.
 */
#include "ImpresionMovimientoFondos.h"

#include "ArchivosExportacion.h"
#include "ClsPlanctas.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FRMSalida.h"
#include "ImpresionWindows.h"
#include "NumerosYParametros.h"
#include "OperacionesMovimientos.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <optional>

namespace ImpresionMovimientoFondos {

namespace {

using OperacionesMovimientos::kTitulo;
using RutinasPemrin::CompletoEspacios;

constexpr int kLineasPorPagina = 72;
// Most entries stored for each column of the form. Lines past it are still counted, so the number
// of omitted lines stays exact.
constexpr int kMaximoLista = 299;
constexpr int kMinimoDetalle = 11;
// On a page of 72 lines, 40 detail lines and the 30 fixed lines of the form leave 2 to feed.
constexpr int kMaximoDetalle = 40;

bool instalacion(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}
// The installations that print on preprinted forms: no boxes, no company, no signatures.
bool preimpreso()
{
    return instalacion("VOTH") || instalacion("MIRD");
}

QString importe(double valor, int ancho, bool forzar = false)
{
    return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, valor,
                                             static_cast<qint16>(ancho), 0, forzar);
}
// The form's amount columns hold 14 characters. An amount that needs more fills them with "*":
// cutting its leading digits would print another amount.
QString importe14(double valor, bool forzar = false)
{
    return importe(valor, 14, forzar);
}

QString fechaCorta(const QDate &fecha)
{
    // An invalid date gives eight blanks, the width of dd/MM/yy, so the columns after it stay in
    // place.
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString(8, ' ');
}

// One stored line with what the printouts need of its account.
struct Linea
{
    QString cuenta, nombreCuenta, tipoCuenta, dh, codComp, nroComp, talon, banco, clearing,
        concepto;
    QDate vencimiento;
    double local = 0;
};

QString nombreBanco(const QString &codigo)
{
    QString nombre, cuenta1, cuenta2, funcion;
    RutinasSarvel::LeoBanco(codigo, nombre, cuenta1, cuenta2, funcion);
    // Encontrado is set by the lookup just made; a bank that is not found gives an empty name.
    return Encontrado ? nombre.trimmed() : QString();
}

// Loads the movement in RNG order, and callers depend on that order: boleta names the account of
// the first debit, and armoFormulario keeps the concept of the last line in its main column.
std::vector<Linea> lineasDe(const Datos &d)
{
    clsConexion &cn = *ConexionGestion;
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM MOVFDOSI WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND "
                       "NUMERO = ? AND LETRA = ? ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, "
                       "RNG"),
        {d.fecha, ValorTexto(d.codigo), ValorTexto(d.casa), ValorTexto(d.numero),
         ValorTexto(d.letra)},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // Account code to name and type, so an account repeated in the movement is read once. One that
    // cannot be read is stored as an empty pair and is not looked up again either.
    QHash<QString, std::pair<QString, QString>> cuentas;
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(cn);
    std::vector<Linea> lineas;
    for (; !rst.Eof(); rst.MoveNext()) {
        // Trimming matters for the codes compared later: a DH or account type padded with blanks
        // would match none of the tests.
        const auto t = [&](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        Linea l;
        l.cuenta = t("CUENTA");
        if (!cuentas.contains(l.cuenta))
            cuentas.insert(l.cuenta, cuenta.Leer(l.cuenta, false)
                                         ? std::pair(cuenta.NOMCUENTA().trimmed(),
                                                     cuenta.TIPOCUENTA().trimmed())
                                         : std::pair(QString(), QString()));
        std::tie(l.nombreCuenta, l.tipoCuenta) = cuentas.value(l.cuenta);
        l.dh = t("DH");
        l.codComp = t("CODCOMP");
        l.nroComp = t("NROCOMP");
        l.talon = t("TALON");
        l.banco = t("BANCO");
        l.clearing = t("CLEARING");
        l.concepto = rst.Texto(QStringLiteral("CONCEPTO"));
        l.vencimiento = rst.Fields(QStringLiteral("FVTO")).toDate();
        l.local = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        lineas.push_back(l);
    }
    return lineas;
}

// What the voucher code and its print settings row say.
struct Comprobante
{
    QString tipo, descripcion;
    int copias = 1;
    int detalleFijo = 0; // 0: computed
    int avance = 0;      // lines fed after each copy with a fixed detail
};

// Joins the voucher code's own data with its settings row. A code that is not found leaves the
// type empty, which later prints as the general form, neither receipt nor payment.
Comprobante comprobanteDe(const QString &codigo)
{
    Comprobante c;
    QString funcion;
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    if (Encontrado) {
        c.tipo = ComprobanteTipo;
        c.copias = ComprobanteCopias;
        c.descripcion = funcion.left(15).trimmed();
    }
    // The key is built from the voucher type; type RC looks up "SI141RCF1".
    const QString ajustes =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141") + c.tipo + QStringLiteral("F1"));
    if (!ajustes.isEmpty()) {
        // The row is read by position: two characters from 18 for the detail lines, two from 20
        // for the feed and one at 22 for the copies. Blank text converts to 0, which for the
        // detail means computed.
        c.detalleFijo = ajustes.mid(18, 2).trimmed().toInt();
        c.avance = ajustes.mid(20, 2).trimmed().toInt();
        bool ok = false;
        // ok tells a blank from a digit: a blank keeps the copies of the voucher code, while a
        // digit replaces them. A 0 replaces them as well and is raised to 1 below.
        const int copias = ajustes.mid(22, 1).toInt(&ok);
        if (ok)
            c.copias = copias;
    }
    c.copias = std::max(c.copias, 1);
    return c;
}

// The voucher form's two columns, filled from all the lines before the first copy.
struct Formulario
{
    std::vector<QString> contra, principal; // each entry as its column prints it
    // Sum of the main column only, including the lines that do not fit on the form.
    double total = 0;
    QString concepto;
    int detalle = kMinimoDetalle;
    int omitidos = 0;
};

// Splits the movement's lines between the two columns, totals the main one and settles how many
// detail lines the form has. RenglonesOmitidos and formulario both use it, so the warning counts
// the same lines that the printing leaves out.
Formulario armoFormulario(const Datos &d, const Comprobante &comp)
{
    const bool reciboOPago = comp.tipo == QLatin1String("RC") || comp.tipo == QLatin1String("OP");
    // The contra column takes the credits of a receipt (RC) and the debits of the other types;
    // installation BILT uses debits for receipts too. Lines of the other side go to the main
    // column.
    const QString ladoContra = comp.tipo == QLatin1String("RC") && !instalacion("BILT")
                                   ? QStringLiteral("H")
                                   : QStringLiteral("D");
    Formulario f;
    int contra = 0, principal = 0;
    // The widths add up to the column: 12 + 1 + 12 + 14 = 39 for the contra column, and with a
    // name of 10, 37 for the main one.
    const auto cuentaYNombre = [](const Linea &l, int largoNombre) -> QString {
        return CompletoEspacios(l.cuenta, 12) + QLatin1Char(' ') +
               CompletoEspacios(l.nombreCuenta, largoNombre) + importe14(l.local);
    };
    for (const Linea &l : lineasDe(d)) {
        if (l.dh == ladoContra) {
            // The counter grows even when the entry is not stored; 300 lines store 299 but count
            // as 300.
            if (++contra <= kMaximoLista)
                f.contra.push_back(cuentaYNombre(l, 12));
            continue;
        }
        // Total and concept are taken before the limit is tested, so a line that is not printed
        // still counts in the total. Each line overwrites the concept, and the last one stays.
        f.total += l.local;
        f.concepto = l.concepto;
        if (++principal > kMaximoLista)
            continue;
        if (!reciboOPago) {
            f.principal.push_back(cuentaYNombre(l, 10));
            continue;
        }
        // Receipts and payments print a reference of 6, a blank, a description of 16 and an amount
        // of 14, again 37 characters. The account type decides what the reference is; with no case
        // matching, it stays blank.
        QString referencia(6, QLatin1Char(' '));
        QString descripcion = l.nombreCuenta;
        std::optional<QDate> fecha;
        if (comp.tipo == QLatin1String("RC") && l.tipoCuenta == QLatin1String("V")) {
            referencia = l.talon.right(6);
            descripcion = nombreBanco(l.banco);
            fecha = l.vencimiento;
        } else if (l.tipoCuenta == QLatin1String("B")) {
            referencia = l.nroComp.right(6);
            fecha = l.vencimiento;
        } else if (l.tipoCuenta == QLatin1String("Y")) {
            referencia = l.cuenta.left(6);
        }
        descripcion = CompletoEspacios(descripcion, 16);
        // The due date is shown only when it differs from the movement's date. It takes the tail
        // of the description without widening it: 9 characters, a blank and 6 digits make 16, with
        // 15 March 2024 printed as 150324.
        if (fecha && fecha->isValid() && *fecha != d.fecha)
            descripcion =
                descripcion.left(9) + QLatin1Char(' ') + fecha->toString(QStringLiteral("ddMMyy"));
        f.principal.push_back(CompletoEspacios(referencia, 6) + QLatin1Char(' ') + descripcion +
                              importe14(l.local));
    }
    // Rounded once after the sum, which clears the small errors of adding doubles before the total
    // is printed and put into words.
    f.total = RutinasGenerales::RedondeoImportes(f.total);
    // Preprinted forms get at least 32 detail lines when the detail is computed. With 5 contra and
    // 3 main lines the detail is 32 there and 11 elsewhere; with 50 lines it stops at 40. A fixed
    // detail skips these limits.
    const int contraCuenta = preimpreso() ? std::max(contra, 32) : contra;
    f.detalle = comp.detalleFijo > 0
                    ? comp.detalleFijo
                    : std::clamp(std::max(contraCuenta, principal), kMinimoDetalle, kMaximoDetalle);
    // Each column is counted on its own: 45 contra and 42 main lines on a detail of 40 omit 5 + 2
    // = 7.
    f.omitidos = std::max(contra - f.detalle, 0) + std::max(principal - f.detalle, 0);
    return f;
}

// A page the printer refused to begin (it has said why) ends the attempt.
bool empiezoPagina(RegistroListado &r)
{
    RutinasImpresion::ImprimoEncabezado(r);
    return !r.Cancelado;
}

// The output of one attempt: each line printed, stopping at the first failure of a direct
// printer; page feeds as blank lines there and as a new page on a page printer (taken before
// the next line, so that no empty page ends the job).
class Salida
{
public:
    explicit Salida(RegistroListado &r) : m_r(r) {}

    // After a failure each call returns false without reaching the printer. Callers can therefore
    // write a run of lines, ignore the single results and ask fallo() at the end.
    bool linea(const QString &texto)
    {
        if (m_fallo)
            return false;
        if (m_paginaPendiente) {
            m_paginaPendiente = false;
            RutinasImpresion::CierroPagina(m_r);
            m_fallo = !empiezoPagina(m_r);
            if (m_fallo)
                return false;
        }
        m_r.Linea = texto;
        RutinasImpresion::ImprimoLinea(m_r);
        m_fallo = m_r.Cancelado;
        return !m_fallo;
    }
    bool blancos(int n)
    {
        for (int i = 0; i < n; ++i)
            if (!linea({}))
                return false;
        return !m_fallo;
    }
    // The number of lines matters only for a direct printer; type "W" just marks the page as
    // pending, whatever the number.
    bool saltoPagina(int lineas)
    {
        if (m_fallo)
            return false;
        if (m_r.TipoImpresora == QLatin1String("W")) {
            m_paginaPendiente = true;
            return true;
        }
        RutinasPemrin::SaltoPagina(m_r, lineas);
        m_fallo = m_r.Cancelado;
        return !m_fallo;
    }
    bool fallo() const { return m_fallo; }

private:
    RegistroListado &m_r;
    bool m_paginaPendiente = false;
    bool m_fallo = false;
};

int largoPagina(const RegistroListado &r)
{
    return r.Lineas > 0 ? r.Lineas : kLineasPorPagina;
}

// The bank's file of the deposited values, written anew by every attempt; its records keep
// their widths whatever the line holds. The file is there only once it is complete: a disk that
// cannot take it all, or an attempt that stops, leaves none, never part of one.
class ArchivoBanco
{
public:
    void agrego(const Linea &l)
    {
        // The file is opened by the first deposited value, after removing the one of an earlier
        // attempt.
        if (!m_archivo) {
            const QString ruta = DirectorioEmpresaActual + QStringLiteral("SALIDA.TXT");
            QFile::remove(ruta);
            m_archivo.emplace(ruta);
            // m_archivo stays set after a failed opening, so the next values do not try again or
            // repeat the message.
            if (!m_archivo->Abro()) {
                aviso(QStringLiteral("No se pudo crear el archivo ") + ruta);
                return;
            }
        }
        // Working in whole cents avoids a decimal separator: 1234.56 becomes 123456, padded to
        // 00000000123456, and is written as 000000001234.56, 15 characters.
        const qint64 centavos = qRound64(RutinasGenerales::RedondeoDosDecimales(l.local) * 100);
        const QString cifras = QStringLiteral("%1").arg(centavos, 14, 10, QLatin1Char('0'));
        // A record has 8 + 3 + 3 + 8 + 10 + 15 = 47 characters. An invalid due date is written as
        // ten blanks to keep the amount in its place.
        m_archivo->Linea(QStringLiteral("02090512") + CompletoEspacios(l.banco, 3) +
                         QStringLiteral("000") + CompletoEspacios(l.talon.right(8), 8) +
                         (l.vencimiento.isValid()
                              ? l.vencimiento.toString(QStringLiteral("dd/MM/yyyy"))
                              : QString(10, QLatin1Char(' '))) +
                         cifras.left(12) + QLatin1Char('.') + cifras.right(2));
    }
    // After the total: the file is kept, or the user is told it could not be.
    void termino()
    {
        // Termino comes before m_avisado in the test, so the file is finished even if a message
        // was already shown; only the second message is held back.
        if (m_archivo && !m_archivo->Termino() && !m_avisado)
            aviso(QStringLiteral("No se pudo grabar el archivo ") + DirectorioEmpresaActual +
                  QStringLiteral("SALIDA.TXT"));
    }

private:
    void aviso(const QString &texto)
    {
        m_avisado = true;
        Dialogos::MsgBox(texto + QStringLiteral(": ") + m_archivo->Error(),
                         Dialogos::Icono::Critico, kTitulo);
    }

    std::optional<ArchivosExportacion::ArchivoExportado> m_archivo;
    bool m_avisado = false;
};

// Prints the deposit slip: credits are the values deposited, with one line and a share of the
// total each, while a debit only supplies the account name. contador follows the lines used on the
// current page and must grow with each line printed, since the page breaks and the final feed are
// worked out from it.
bool boleta(RegistroListado &r, const Datos &d)
{
    Salida s(r);
    const int pagina = largoPagina(r);
    const QString raya(70, QLatin1Char('-'));
    const QString doble = QString(55, QLatin1Char(' ')) + QString(15, QLatin1Char('='));
    std::optional<ArchivoBanco> archivo;
    if (instalacion("SKEW"))
        archivo.emplace();
    // Starting with a full page makes the first line print the heading, with 72 - 72 = 0 lines to
    // feed because Imprimo has already begun the page.
    int contador = pagina;
    int hoja = 0;
    double total = 0;
    bool conDebito = false;
    for (const Linea &l : lineasDe(d)) {
        // The margin of 7 leaves room for what may still follow. On 72 lines the break comes at
        // 65; a debit heading printed at 64 reaches 66, and the two closing lines reach 68.
        if (contador >= pagina - 7) {
            // A page being left closes with the total so far. Leaving at 65, these two lines make
            // 67 and the feed covers the other 5.
            if (hoja > 0) {
                s.linea(doble);
                s.linea(CompletoEspacios(QStringLiteral("TRANSPORTE"), 55) + importe(total, 15));
                contador += 2;
            }
            if (pagina - contador > 0)
                s.saltoPagina(pagina - contador);
            ++hoja;
            s.linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 55) + QStringLiteral("Fecha: ") +
                    fechaCorta(d.fecha));
            s.linea(CompletoEspacios(QStringLiteral("BOLETA DE DEPOSITO ") + d.codigo +
                                         QLatin1Char('-') +
                                         RutinasDorsel::FormateoNumeroComprobante(
                                             d.casa + d.numero, DatosGenerales.PAIS),
                                     55) +
                    QStringLiteral("Pagina: ") + QString::number(hoja));
            s.linea(raya);
            s.linea(QStringLiteral(
                "CD   NUMERO BANCO                          CL  FECHA           IMPORTE"));
            s.linea(raya);
            s.linea({});
            // The heading just printed takes six lines, the blank one included.
            contador = 6;
        }
        if (l.dh != QLatin1String("H")) {
            // Only the first debit names the account the values go to.
            if (!conDebito) {
                conDebito = true;
                s.linea(CompletoEspacios(l.nombreCuenta, 30));
                s.linea({});
                contador += 2;
            }
        } else {
            const QString banco = nombreBanco(l.banco);
            s.linea(CompletoEspacios(l.codComp, 2) + QLatin1Char(' ') +
                    CompletoEspacios(l.talon.right(8), 8) + QLatin1Char(' ') +
                    CompletoEspacios(banco, 30) + QLatin1Char(' ') +
                    CompletoEspacios(l.clearing, 2) + QLatin1Char(' ') + fechaCorta(l.vencimiento) +
                    QLatin1Char(' ') + importe(l.local, 15));
            ++contador;
            // Added without rounding; the sum is rounded once, after the loop.
            total += l.local;
            if (archivo)
                archivo->agrego(l);
        }
        // Leaving here skips termino, so an attempt that stops does not finish the bank's file.
        if (s.fallo())
            return false;
    }
    total = RutinasGenerales::RedondeoImportes(total);
    s.linea(doble);
    s.linea(CompletoEspacios(QStringLiteral("TOTAL GENERAL"), 55) + importe(total, 15, true));
    contador += 2;
    if (archivo)
        archivo->termino();
    s.saltoPagina(pagina - contador);
    return !s.fallo();
}

// Prints the copies of the voucher form. Columns, total and words are prepared before the first
// copy, so the copies of one attempt carry the same data. Preprinted forms replace frames with
// blanks and left-out lines with empty ones, which keeps the same line count for both kinds.
bool formulario(RegistroListado &r, const Datos &d)
{
    const Comprobante comp = comprobanteDe(d.codigo);
    const Formulario f = armoFormulario(d, comp);
    const bool reciboOPago = comp.tipo == QLatin1String("RC") || comp.tipo == QLatin1String("OP");
    const bool sinRecuadro = preimpreso();
    const QString v = sinRecuadro ? QStringLiteral(" ") : QStringLiteral("|");
    const QChar h = sinRecuadro ? QLatin1Char(' ') : QLatin1Char('-');
    // Framed rows are 79 characters wide: here 1 + 77 + 1, in enMarco 78 + 1, and in the detail 1
    // + 39 + 1 + 37 + 1.
    const QString borde = v + QString(77, h) + v;
    const QString enBlanco = v + QString(77, QLatin1Char(' ')) + v;
    const auto enMarco = [&](const QString &texto) -> QString {
        return CompletoEspacios(texto, 78) + v;
    };

    std::array<qint16, 4> anchos{45, 45, 45, 45};
    std::array<QString, 4> letras;
    RutinasDorsel::ArmoImporteEnLetras(f.total, {}, anchos, letras, {});
    // The fixed layout counts two lines of words; those used beyond them are counted here to be
    // taken off the feed. Preprinted forms and other voucher types print no words, hence 0.
    const int lineasDeMas = reciboOPago && !sinRecuadro
                                ? int(std::count_if(letras.begin() + 2, letras.end(),
                                                    [](const QString &l) { return !l.isEmpty(); }))
                                : 0;

    Salida s(r);
    const int pagina = largoPagina(r);
    const QString total = importe14(f.total, true);
    for (int copia = 0; copia < comp.copias && !s.fallo(); ++copia) {
        s.linea(borde);
        if (sinRecuadro) {
            // Two blank lines stand in for the company's name and address, so that what follows
            // falls at the same height.
            s.blancos(2);
        } else {
            s.linea(CompletoEspacios(v + QLatin1Char(' ') + DatosGenerales.NombreEmpresa, 47) +
                    CompletoEspacios(comp.descripcion, 15) + QLatin1Char(' ') +
                    RutinasDorsel::FormateoNumeroCorto(d.casa + d.numero, DatosGenerales.PAIS) +
                    QStringLiteral("  ") + v);
            s.linea(enMarco(v + QLatin1Char(' ') + DatosGenerales.Direccion));
        }
        s.linea(CompletoEspacios(v + QLatin1Char(' ') + DatosGenerales.Localidad.trimmed() +
                                     QLatin1Char(' ') + DatosGenerales.Cp.trimmed(),
                                 61) +
                QStringLiteral("Fecha: ") + fechaCorta(d.fecha) + QStringLiteral("  ") + v);
        for (const QString &dato :
             {DatosGenerales.Provincia, DatosGenerales.Telefonos, DatosGenerales.Cuit})
            s.linea(enMarco(v + QLatin1Char(' ') + dato));
        s.linea(borde);
        s.linea(enMarco(
            v + (reciboOPago ? QStringLiteral(" Razon Social: ") : QStringLiteral(" Texto: ")) +
            d.texto));
        for (int i = 0; i < 3; ++i)
            s.linea(enBlanco);
        s.linea(borde);
        s.linea(enMarco(v + QStringLiteral(" CONCEPTO: ") + CompletoEspacios(f.concepto, 20)));
        s.linea(borde);
        s.linea(v + QStringLiteral("NRO.DE CTA NOMBRE               IMPORTE") + v +
                (reciboOPago ? QStringLiteral("CHEQUE BANCO                  IMPORTE")
                             : QStringLiteral("NRO.DE CTA NOMBRE             IMPORTE")) +
                v);
        s.linea(borde);
        // The detail has f.detalle rows whatever the columns hold. The shorter column is completed
        // with blanks, and entries past the last row are the omitted ones.
        for (int i = 0; i < f.detalle && !s.fallo(); ++i) {
            const auto entrada = [i](const std::vector<QString> &lista) {
                return i < static_cast<int>(lista.size()) ? lista[std::size_t(i)] : QString();
            };
            s.linea(v + CompletoEspacios(entrada(f.contra), 39) + v +
                    CompletoEspacios(entrada(f.principal), 37) + v);
        }
        s.linea(borde);
        for (int i = 0; i < 3; ++i)
            s.linea(enBlanco);
        // Both boxes show the same figure, the total of the main column. The left part is 12 + 1 +
        // 12 + 14 = 39 wide and the right one 9 + 1 + 13 + 14 = 37, in line with the detail.
        s.linea(v + QString(12, QLatin1Char(' ')) + v + QStringLiteral(" T O T A L :") + total + v +
                QString(9, QLatin1Char(' ')) + v + QStringLiteral(" T O T A L  :") + total + v);
        s.linea(borde);
        if (reciboOPago && !sinRecuadro) {
            s.linea(QStringLiteral("Recibi la suma de ") + DatosGenerales.MonedaLocal.trimmed() +
                    QStringLiteral(": ") + letras[0]);
            s.linea(letras[1]);
            // A large sum takes more than two lines of words: all of them are printed, or the
            // receipt would say a smaller sum; the feed gives them back to keep the page.
            for (std::size_t i = 2; i < letras.size(); ++i)
                if (!letras[i].isEmpty())
                    s.linea(letras[i]);
        } else {
            s.blancos(2);
        }
        s.blancos(3);
        if (sinRecuadro) {
            s.blancos(2);
        } else if (comp.tipo == QLatin1String("OP")) {
            s.linea(QStringLiteral("__________________  __________________   __________________  "
                                   "__________________"));
            s.linea(QStringLiteral("      Firma           Nro Documento           V. emisor      "
                                   "   Firma Autor. "));
        } else {
            s.linea(QStringLiteral("                                         __________________  "
                                   "__________________"));
            s.linea(QStringLiteral("                                               Firma         "
                                   "    Aclaracion  "));
        }
        // The 30 covers the lines of the form outside the detail, so adding or removing one means
        // changing it. With 72 lines and a detail of 20 the feed is 22, or 21 when the words take
        // a third line. A fixed detail uses the feed of its settings instead, and a negative
        // result becomes 0.
        s.saltoPagina(std::max(
            (comp.detalleFijo > 0 ? comp.avance : pagina - f.detalle - 30) - lineasDeMas, 0));
    }
    return !s.fallo();
}

} // namespace

// A deposit slip goes on to further pages and omits nothing. For the other types the whole
// movement is read and laid out just to count.
int RenglonesOmitidos(const Datos &d)
{
    const Comprobante comp = comprobanteDe(d.codigo);
    return comp.tipo == QLatin1String("BD") ? 0 : armoFormulario(d, comp).omitidos;
}

bool Imprimo(RegistroListado &r, const Datos &d)
{
    QString funcion;
    RutinasSarvel::LeoCodigoComprobante(d.codigo, funcion);
    // Encontrado is tested first because ComprobanteTipo may still hold the type of an earlier
    // lookup. The answer is kept in a local since the printing makes further lookups; a code not
    // found prints as a form.
    const bool deposito = Encontrado && ComprobanteTipo == QLatin1String("BD");
    // The first page is begun here for both layouts; later ones are begun by Salida.
    if (!empiezoPagina(r))
        return false;
    return deposito ? boleta(r, d) : formulario(r, d);
}

void ListaOPRC(const Datos &d)
{
    // Asked once, before the output is chosen, and skipped when nothing is omitted. No is the
    // default answer, and anything but Yes prints nothing.
    if (const int omitidos = RenglonesOmitidos(d);
        omitidos > 0 &&
        Dialogos::MsgBox(QString::number(omitidos) +
                             QStringLiteral(" renglones del movimiento no entran en el "
                                            "formulario y no se imprimirán.\nDesea imprimir "
                                            "igual?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    CodigoConsulta = QStringLiteral("I");
    {
        FRMSalida opciones(QApplication::activeWindow());
        opciones.SinOpcionesDeHoja();
        opciones.exec();
    }
    // The preset "I" is not an acceptance, so closing the dialog without accepting ends here.
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // Each attempt works on a copy of this record, so the changes made below do not carry over to
    // a reprint.
    const RegistroListado elegido = ListadoGlobal;
    for (;;) {
        {
            Sistema::RelojDeArena reloj;
            RegistroListado r = elegido;
            RutinasImpresion::AbroListado(r);
            if (r.Cancelado)
                return;
            // One font, every sheet from the first, no heading line of the engine's own.
            r.FuenteComprimida = r.FuenteNormal;
            r.TamanoComprimida = r.TamanoNormal;
            r.DesdeHoja = 0;
            r.HastaHoja = 0;
            r.FechaHoraUsuario = 0;
            const bool impreso = Imprimo(r, d);
            // Done before looking at the result, so a failed attempt goes through it as well.
            RutinasImpresion::PreparoImpresoraWindows(r, false);
            if (!impreso)
                return;
        }
        if (Dialogos::MsgBox(QStringLiteral("Impresión correcta ?"), Dialogos::Icono::Critico,
                             kTitulo, Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si)
            return;
    }
}

} // namespace ImpresionMovimientoFondos
