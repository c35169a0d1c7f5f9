/*
 * Takes a listing from opening to closing over one record. AbroListado chooses an output object by
 * the destination letter, ImprimoEncabezado and ImprimoLinea hand it pages and lines, and
 * CierroPagina and CierroListado finish them; a printer first goes through a loop that loads its
 * definition and checks its device. Besides the record, the steps share the globals CeldasListado,
 * CodigoConsulta and ListadoGlobal. The heading, line and page calls each clear Cancelado on
 * entry, so a caller has to look at it after each one.
 */
#include "RutinasImpresionListado.h"

#include "ArchivoUsuarios.h"
#include "DefinicionImpresora.h"
#include "Dialogos.h"
#include "FRMPantalla.h"
#include "FRMSalida.h"
#include "FormatoFecha.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>

#include <map>
#include <optional>

namespace RutinasImpresion {

namespace {

// In CodigoConsulta it tells CierroListado to discard the listing; CierroPagina puts it there when
// the filling of a page is cancelled.
const QString kFin = QStringLiteral("FIN");

// Puts the record back to its defaults but leaves what the caller chose, such as Destino,
// Impresora, Ruta and DesdeHoja. The page counter HojaActual is not touched either.
void reinicio(RegistroListado &r)
{
    r.NombreImpresora = r.Dispositivo = QStringLiteral("Inexistente");
    r.Puerto = QStringLiteral("LPT1");
    r.Alimentacion = 0;
    r.TipoImpresora = QStringLiteral("W");
    r.Orientacion = QStringLiteral("P");
    r.Salto = QStringLiteral("N");
    r.Carro = QStringLiteral("A");
    r.FuenteNormal = r.FuenteComprimida = QStringLiteral("Courier New");
    for (QString *t : {&r.ResaltadaOn,
                       &r.ResaltadaOff,
                       &r.Salto18,
                       &r.Salto16,
                       &r.Marca,
                       &r.Modelo,
                       &r.ComprobanteFiscal,
                       &r.LeyendaFijaAlPie,
                       &r.ComprobantesLeyendaFijaAlPie,
                       &r.MailDestinatarios,
                       &r.Para,
                       &r.ConCopia,
                       &r.ConCopiaOculta,
                       &r.AsuntoMail,
                       &r.TextoMail,
                       &r.Asunto,
                       &r.Texto,
                       &r.PDFCarpeta,
                       &r.PDFArchivo,
                       &r.Linea})
        t->clear();
    r.AdjuntosMail.clear();
    r.DatosMail.fill(QString());
    r.PuntoVenta = QStringLiteral("0000");
    r.Recuadro = 0;
    r.LineaLeyendaFijaAlPie = QStringLiteral("9");
    r.CPIFiscal = QStringLiteral("17");
    r.FiscalValor = {20, 4, 1, 0, 0};
    r.Hoja = r.LineaActual = r.Archivo = r.PaginasPantalla = 0;
    r.FilaExcel = r.NivelFila = 0;
    r.ResumenArriba = false;
    r.AnchosColumnas.clear();
    r.Cancelado = r.ImagenFondo = false;
    r.EsPDF = r.PDFAutomatico = r.EnviarMail = r.UsarServicioPDF = false;
    // The screen keeps the page length its caller set. For the rest 72 is a start: "A" changes it
    // to 66, and a printer's definition brings its own.
    if (r.Destino != QLatin1String("P"))
        r.Lineas = 72;
    // Lets go of the output of an earlier use of the record; another copy of the record may still
    // hold it.
    r.salida.reset();
}

// What the definition says, as the listing keeps it. A row that is missing leaves what the
// record held.
void pasoDefinicion(const DefinicionImpresora &d, RegistroListado &r)
{
    // The description stands in as the device; only a "W" printer replaces it below with its real
    // device name.
    r.NombreImpresora = r.Dispositivo = d.descripcion;
    r.Forma = d.forma;
    r.Alimentacion = static_cast<qint16>(d.alimentacion.toInt());
    r.Orientacion = d.orientacion;
    r.Salto = d.saltoAutomatico;
    r.Carro = d.carro;
    // Text that is empty or not a number gives 0, which cargoImpresora takes for a "W" printer as
    // a request to work the lines out.
    r.Lineas = static_cast<qint16>(d.lineas.toInt());
    r.SaltoRenglon = d.saltoRenglon;
    r.Hoja = static_cast<qint16>(d.hoja.toInt());
    r.TipoImpresora = d.tipo;
    r.Puerto = d.puerto;
    const bool windows = d.tipo == QLatin1String("W");
    const bool directa = d.tipo == QLatin1String("D");
    if (windows) {
        r.Dispositivo = d.dispositivo;
        r.PDFAutomatico = d.pdfAutomatico;
        // A PDF printer's folder holds its files whether or not it asks for them.
        r.PDFCarpeta = d.pdfCarpeta;
        // Read only for an automatic PDF. Otherwise EnviarMail stays false from reinicio, and the
        // mail fields below stay empty.
        if (r.PDFAutomatico)
            r.EnviarMail = d.enviarMail;
        if (r.EnviarMail) {
            r.Para = d.para;
            r.Asunto = d.asunto;
            r.UsarServicioPDF = d.usarServicioPDF;
            // With the PDF service the copies and the text stay empty, as reinicio left them.
            if (!r.UsarServicioPDF) {
                r.ConCopia = d.conCopia;
                r.ConCopiaOculta = d.conCopiaOculta;
                r.Texto = d.texto;
            }
        }
    }
    // Without this row the fonts remain the Courier New of reinicio.
    if (!d.filas[1].isEmpty()) {
        if (windows) {
            r.FuenteComprimida = d.fuenteComprimida;
            r.FuenteNormal = d.fuenteNormal;
            // The sizes count only with form "T"; with any other they are 0.
            r.TamanoNormal = r.TamanoComprimida = 0;
            if (r.Forma == QLatin1String("T")) {
                r.TamanoNormal =
                    static_cast<float>(RutinasGenerales::ConviertoNumeroPunto(d.tamanoNormal));
                r.TamanoComprimida =
                    static_cast<float>(RutinasGenerales::ConviertoNumeroPunto(d.tamanoComprimida));
            }
        } else if (directa) {
            // For a direct printer the two font fields hold control codes instead of font names;
            // CierroListado sends FuenteNormal to the port as it stands.
            r.FuenteComprimida = DecodificoCodigos(d.reducidaOn);
            r.FuenteNormal = DecodificoCodigos(d.reducidaOff);
        }
    }
    if (!d.filas[2].isEmpty()) {
        if (directa) {
            r.ResaltadaOn = DecodificoCodigos(d.resaltadaOn);
            r.ResaltadaOff = DecodificoCodigos(d.resaltadaOff);
        } else if (d.tipo == QLatin1String("F")) {
            r.Marca = d.marca;
            r.Modelo = d.modelo;
            if (!d.puntoVenta.isEmpty())
                r.PuntoVenta = d.puntoVenta;
            // The leading zero keeps the value a number when the field is empty: "" becomes "0",
            // and "5" becomes "05", which is 5.
            r.Recuadro = static_cast<qint16>(QString(QStringLiteral("0") + d.recuadro).toInt());
            // Takes the one character after the first three of the port, so "COM2" gives 2;
            // anything but a digit gives 0.
            r.PuertoCOM = r.Puerto.mid(3, 1).toInt();
            r.CPIFiscal = d.cpi;
            // An empty value falls back by model, 12 for the two LX-300F models and 17 for the
            // others.
            if (r.CPIFiscal.isEmpty())
                r.CPIFiscal =
                    r.Modelo == QLatin1String("LX-300F") || r.Modelo == QLatin1String("LX-300F+")
                        ? QStringLiteral("12")
                        : QStringLiteral("17");
            r.ComprobanteFiscal = d.comprobante.isEmpty() ? QStringLiteral("C") : d.comprobante;
            r.LeyendaFijaAlPie = d.leyenda;
            if (!d.lineaLeyenda.isEmpty())
                r.LineaLeyendaFijaAlPie = d.lineaLeyenda;
            r.ComprobantesLeyendaFijaAlPie = d.letrasLeyenda;
        }
    }
    if (!d.filas[3].isEmpty() && directa) {
        r.Salto18 = DecodificoCodigos(d.salto18);
        r.Salto16 = DecodificoCodigos(d.salto16);
    }
}

void cancelo(RegistroListado &r, const QString &mensaje)
{
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, QStringLiteral("Impresoras"));
    r.Cancelado = true;
}

// Asks the output options for a printer until one is chosen; false when there is none to
// choose.
bool pidoImpresora(RegistroListado &r)
{
    // The list of printers is read again on each turn, so the loop also ends when none is left to
    // choose.
    for (;;) {
        if (FRMSalida::EntradasImpresoras().isEmpty()) {
            cancelo(r, QStringLiteral("No hay ninguna impresora habilitada e instalada en esta "
                                      "terminal.\n\nNo se puede imprimir."));
            return false;
        }
        // Set before the window opens, so that an "ACEPTAR" left from an earlier use is not taken
        // for the answer to this one.
        CodigoConsulta = QStringLiteral("X");
        FRMSalida::Muestro(QApplication::activeWindow());
        if (CodigoConsulta == QLatin1String("ACEPTAR"))
            break;
    }
    // The options come back in ListadoGlobal, which is copied whole over the record. Its output
    // may belong to another listing, so the copy's is dropped, and the page counters start from 0.
    const std::shared_ptr<SalidaListado> ninguna;
    r = ListadoGlobal;
    r.salida = ninguna;
    r.HojaActual = 0;
    r.DesdeHoja = 0;
    return true;
}

// The printers a run holds (ImpresorasDeLaCorrida): each definition as the run's first opening
// of the code read it, enabled, and the devices found installed.
struct LeidasDeLaCorrida
{
    // True while an ImpresorasDeLaCorrida lives; without it nothing is kept or looked up here.
    bool activa = false;
    // Keyed by the printer's code without surrounding spaces, so that "3 " and "3" share an entry.
    std::map<QString, DefinicionImpresora> definiciones;
    QSet<QString> instaladas;
};

// One copy for the whole program, made at the first call. It is returned by reference because the
// scopes and the lookups must change the same one.
LeidasDeLaCorrida &deLaCorrida()
{
    static LeidasDeLaCorrida leidas;
    return leidas;
}

// The definition of an enabled printer, from the run when it holds it; nothing when the
// printer is not enabled or not defined (the user has been told why, or the printer is to be
// asked again).
std::optional<DefinicionImpresora> definicionHabilitada(RegistroListado &r)
{
    LeidasDeLaCorrida &corrida = deLaCorrida();
    const QString codigo = r.Impresora.trimmed();
    // A definition found here skips the enabling check and its dialogs too, since only printers
    // that passed it are kept.
    if (corrida.activa)
        if (const auto leida = corrida.definiciones.find(codigo);
            leida != corrida.definiciones.end())
            return leida->second;
    // An empty result means that the workstation has the printer off.
    if (LeoRegistroImpresora(r.Impresora, {}).isEmpty()) {
        const QString mensaje = QStringLiteral("La impresora [") + r.Impresora +
                                QStringLiteral("] que desea utilizar no esta habilitada para "
                                               "esta terminal.\n\nSeleccione una impresora "
                                               "habilitada.");
        // With no printers window registered the user has no way to enable it here, so the listing
        // is cancelled at once.
        if (!Ventanas::Registrado(QStringLiteral("FRMImpresoras"))) {
            cancelo(r, mensaje + QStringLiteral("\n\nNo hay acceso a la ventana de "
                                                "impresoras en este programa."));
            return std::nullopt;
        }
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, QStringLiteral("Impresoras"));
        Ventanas::AbroDialogo(QApplication::activeWindow(), QStringLiteral("FRMImpresoras"));
        // Closed with the printer still off: the listing ends rather than ask again
        // without end.
        if (LeoRegistroImpresora(r.Impresora, {}).isEmpty()) {
            r.Cancelado = true;
            return std::nullopt;
        }
    }
    std::optional<DefinicionImpresora> definicion = LeoDefinicionImpresora(r.Impresora);
    if (!definicion) {
        cancelo(r, QStringLiteral("La impresora [") + r.Impresora +
                       QStringLiteral("] no está definida."));
        return std::nullopt;
    }
    // Reached only by a printer both enabled and defined, so a failure is never remembered and the
    // next opening tries again.
    if (corrida.activa)
        corrida.definiciones.emplace(codigo, *definicion);
    return definicion;
}

// Only a device that was found is remembered; a missing one is looked for again each time, so one
// installed in the middle of a run is noticed.
bool instalada(const QString &dispositivo)
{
    LeidasDeLaCorrida &corrida = deLaCorrida();
    if (corrida.activa && corrida.instaladas.contains(dispositivo))
        return true;
    if (!ImpresorasInstaladas().contains(dispositivo))
        return false;
    if (corrida.activa)
        corrida.instaladas.insert(dispositivo);
    return true;
}

// Steps of the printer: the definition, the workstation's enabling, the installed device,
// the document. False when the listing cannot go to a printer.
bool cargoImpresora(RegistroListado &r)
{
    // Each turn tries one printer. A device that is not installed clears Impresora, which makes
    // the next turn ask for another; every other outcome leaves the loop.
    for (;;) {
        if (r.Impresora.trimmed().isEmpty() && !pidoImpresora(r))
            return false;
        const QString destino = r.Destino;
        // Needed on each turn, because pasoDefinicion leaves fields alone when a row is missing
        // and they would keep the values of the printer tried before.
        reinicio(r);
        r.Destino = destino;
        const std::optional<DefinicionImpresora> definicion = definicionHabilitada(r);
        if (!definicion)
            return false;
        pasoDefinicion(*definicion, r);
        // Only "W" printers name an installed device; the other kinds go on without this check.
        if (r.TipoImpresora == QLatin1String("W") && !instalada(r.Dispositivo.trimmed())) {
            Dialogos::MsgBox(QStringLiteral("La impresora [ ") + r.Impresora +
                                 QStringLiteral(" - ") + r.NombreImpresora.trimmed() +
                                 QStringLiteral(" ] que desea utilizar no está instalada en esta "
                                                "Terminal.\n\nInstale la impresora o Seleccione "
                                                "otra."),
                             Dialogos::Icono::Informacion, QStringLiteral("Impresoras"));
            r.Impresora.clear();
            continue;
        }
        // Called for every kind of printer, with true to begin; CierroListado makes the matching
        // call with false. A failure comes back in Cancelado.
        PreparoImpresoraWindows(r, true);
        if (r.Cancelado)
            return false;
        if (r.TipoImpresora == QLatin1String("W")) {
            // The normal font is chosen before the lines of the page are worked out, which happens
            // only when the definition gave 0.
            CambioFuenteImpresora(r, QStringLiteral("N"));
            if (r.Lineas == 0)
                r.Lineas = LineasPorPagina(r);
        }
        return true;
    }
}

// True for the pages ahead of the first one wanted. With DesdeHoja 3, pages 1 and 2 are counted
// but not output, and page 3 is the first to go out.
bool antesDeDesde(const RegistroListado &r)
{
    return r.HojaActual < r.DesdeHoja;
}

// While a listing is written the event loop gets a turn now and then, to repaint the window and
// take a cancel: a turn on every line cost a sixth of a long listing to the spreadsheet, and a
// turn every few tens of milliseconds keeps the window as responsive.
void turnoDeEventos()
{
    constexpr qint64 kMsEntreTurnos = 30;
    // Shared by all listings. It is not valid until its first start, so the first call always
    // gives a turn.
    static QElapsedTimer desdeElUltimo;
    if (desdeElUltimo.isValid() && desdeElUltimo.elapsed() < kMsEntreTurnos)
        return;
    Sistema::DejoProcesarEventos();
    // Started after the events are handled, so that the time they took does not count towards the
    // 30 ms.
    desdeElUltimo.start();
}

} // namespace

qsizetype UltimaCeldaOcupada()
{
    return UltimaCeldaOcupada(false);
}

// Looks from the last cell down to cell 1; cell 0 is not used, and so 0 can mean that none is
// occupied. `conTextosEnBlanco` makes a cell marked "$" count even when its text is blank.
qsizetype UltimaCeldaOcupada(bool conTextosEnBlanco)
{
    for (qsizetype i = static_cast<qsizetype>(CeldasListado.size()) - 1; i >= 1; --i) {
        const CeldaListado &celda = CeldasListado[static_cast<std::size_t>(i)];
        // A cell that holds a number is occupied whatever its value, zero included.
        if (celda.numero())
            return i;
        const QString &c = celda.texto();
        if (conTextosEnBlanco && c.startsWith(QLatin1Char('$')))
            return i;
        // A leading mark is not content: "#" or "| " alone is a blank cell, while "#0" is not.
        const QString valor =
            !c.isEmpty() && (c.at(0) == QLatin1Char('#') || c.at(0) == QLatin1Char('|') ||
                             c.at(0) == QLatin1Char('$'))
                ? c.mid(1)
                : c;
        if (!valor.trimmed().isEmpty())
            return i;
    }
    return 0;
}

// m_propia is settled before the body sets `activa`, so only the outermost scope finds it false
// and becomes the owner; a nested one gets false.
ImpresorasDeLaCorrida::ImpresorasDeLaCorrida() : m_propia(!deLaCorrida().activa)
{
    deLaCorrida().activa = true;
}

ImpresorasDeLaCorrida::~ImpresorasDeLaCorrida()
{
    // An empty value clears the flag, the definitions and the devices together. A nested scope
    // leaves them to the outer one.
    if (m_propia)
        deLaCorrida() = {};
}

bool TomaCeldas(const RegistroListado &r)
{
    return r.salida && r.salida->TomaCeldas();
}

void AbroListado(RegistroListado &r)
{
    // Comes first because it drops the old output and clears Cancelado; a branch that fails below
    // then leaves the record without an output of an earlier listing.
    reinicio(r);
    const QString d = r.Destino;
    if (d == QLatin1String("P")) {
        // The path is only a base: the screen output adds a page number to it for each page.
        r.Ruta = ArmoNombreTemporal();
        r.salida = CreoSalidaPantalla();
    } else if (d == QLatin1String("I")) {
        cargoImpresora(r);
    } else if (d == QLatin1String("E")) {
        // A null output is the sign of failure, and `fallo` brings the reason for the message.
        FalloPlanilla fallo;
        r.salida = CreoSalidaPlanilla(0, {}, &fallo);
        if (!r.salida) {
            Dialogos::MsgBox(QStringLiteral("No se pudo crear la planilla.\n\n") +
                                 fallo.descripcion,
                             Dialogos::Icono::Critico, QStringLiteral("Salida a Excel"));
            r.Cancelado = true;
        }
    } else if (d == QLatin1String("W")) {
        r.salida = CreoSalidaDocumento();
    } else if (d == QLatin1String("C") || d == QLatin1String("R") || d == QLatin1String("T") ||
               d == QLatin1String("A")) {
        // The length to which CierroPagina fills each page of this file with empty lines.
        if (d == QLatin1String("A"))
            r.Lineas = 66;
        r.salida = CreoSalidaArchivo(d);
    } else {
        Dialogos::MsgBox(QStringLiteral("Tipo de salida [") + d + QStringLiteral("] erroneo."),
                         Dialogos::Icono::Informacion, QStringLiteral("Leer Tabla Impresora"));
        r.Cancelado = true;
    }
}

void ImprimoEncabezado(RegistroListado &r)
{
    turnoDeEventos();
    r.Cancelado = false;
    ++r.HojaActual;
    r.LineaActual = 1;
    if (antesDeDesde(r) || !r.salida)
        return;
    if (const std::optional<QString> error = r.salida->EmpiezoPagina(r)) {
        Dialogos::MsgBox(*error, Dialogos::Icono::Critico, QStringLiteral("Encabezado Impresión"));
        r.Cancelado = true;
        return;
    }
    if (r.FechaHoraUsuario == 1) {
        // Replaces whatever the caller had in Linea. It goes through ImprimoLinea, so for a text
        // output it takes up a line of the page.
        r.Linea = QStringLiteral("Fecha y Hora Actual : ") + FormatoFecha::Texto(r.FechaHora) +
                  QStringLiteral(" Usuario : ") + PerfilUsuario.left(8);
        ImprimoLinea(r);
    }
}

void ImprimoLinea(RegistroListado &r)
{
    turnoDeEventos();
    r.Cancelado = false;
    if (!antesDeDesde(r) && r.salida) {
        // An output of cells ignores Linea; with no cell occupied nothing is written or counted.
        // For the spreadsheet a "$" cell with blank text is enough to make a row.
        if (r.salida->TomaCeldas() && UltimaCeldaOcupada(r.Destino == QLatin1String("E")) == 0)
            return;
        // The left margin is added ahead of the loop, so that a retry does not indent the line
        // twice.
        if (r.Destino == QLatin1String("I"))
            r.Linea = QString(r.Desplazamiento, QLatin1Char(' ')) + r.Linea;
        // Repeats the same line until it is written or the user stops retrying.
        for (;;) {
            const std::optional<QString> error = r.salida->EscriboLinea(r);
            if (!error)
                break;
            QString texto = *error;
            if (r.TipoImpresora == QLatin1String("D") && r.Destino == QLatin1String("I"))
                texto += QStringLiteral("\n\nImpresora: ") + r.NombreImpresora.trimmed() +
                         QStringLiteral("\nPuerto: ") + r.Puerto.trimmed();
            if (Dialogos::MsgBox(texto, Dialogos::Icono::Critico, QStringLiteral("Error en Salida"),
                                 Dialogos::Botones::ReintentarCancelar,
                                 Dialogos::Respuesta::Cancelar) !=
                Dialogos::Respuesta::Reintentar) {
                r.Cancelado = true;
                // The cells are emptied on giving up too, or they would turn up in the first line
                // of the next listing. The failed line is not counted.
                std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
                return;
            }
        }
        // The caller fills only the cells it needs, so those of this line must not remain for the
        // next.
        if (r.salida->TomaCeldas())
            std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
    } else if (antesDeDesde(r) && r.salida && r.salida->TomaCeldas()) {
        // On a skipped page a line of cells follows the same rule as a written one: blank is not
        // counted, occupied is counted and emptied.
        if (UltimaCeldaOcupada() == 0)
            return;
        std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
    }
    // Text lines are counted on skipped pages as well, which keeps the paging equal whatever
    // DesdeHoja is.
    ++r.LineaActual;
}

void CierroPagina(RegistroListado &r)
{
    // Emptied at the start, so that an old "FIN" does not make CierroListado discard this listing.
    CodigoConsulta.clear();
    r.Cancelado = false;
    // With LineaActual at exactly 80, or on a skipped page, there is nothing to end.
    if (r.LineaActual == 80 || antesDeDesde(r))
        return;
    const QString &d = r.Destino;
    if (d == QLatin1String("P") && r.PararPorHoja == 1) {
        MuestroPaginaPantalla(r);
    } else if (d == QLatin1String("I") && r.TipoImpresora == QLatin1String("W") && r.salida) {
        r.salida->TerminoPagina(r);
    } else if ((d == QLatin1String("I") && r.TipoImpresora == QLatin1String("D")) ||
               d == QLatin1String("A")) {
        // Fills the page with empty lines up to Lineas: with 66 lines and LineaActual 60, seven
        // are written and the counter stops at 67. Each ImprimoLinea adds one, which is what ends
        // the loop.
        while (r.LineaActual <= r.Lineas) {
            r.Linea.clear();
            ImprimoLinea(r);
            if (r.Cancelado) {
                CodigoConsulta = kFin;
                return;
            }
        }
    }
}

void CierroListado(RegistroListado &r)
{
    // Kept at the start, since CodigoConsulta is global and may change while the viewer is shown
    // below.
    const bool fin = CodigoConsulta == kFin;
    const QString &d = r.Destino;
    if (d == QLatin1String("P")) {
        CierroPaginaPantalla(r.salida.get());
        if (!fin && r.salida) {
            // Set only around this call to the viewer, to tell the final showing from the stops at
            // each page. The page files are removed by Cierro further down, so the showing has to
            // come first.
            SubtipoConsulta = QStringLiteral("F");
            MuestroPaginaPantalla(r);
            SubtipoConsulta.clear();
        }
    } else if (d == QLatin1String("I")) {
        // Leaves the printer in its normal font and Salto16 after the last line; a cancelled
        // listing sends nothing more.
        if (r.TipoImpresora == QLatin1String("D") && !r.Cancelado && r.salida)
            r.salida->EscriboCodigos(r.FuenteNormal.trimmed() + r.Salto16.trimmed());
        if (r.TipoImpresora == QLatin1String("D") && !r.Cancelado && r.salida &&
            r.Salto == QLatin1String("S")) {
            // Fills out the last sheet. If CierroPagina has already done it, LineaActual is past
            // Lineas and no line is added.
            while (r.LineaActual <= r.Lineas && !r.Cancelado) {
                r.Linea.clear();
                ImprimoLinea(r);
            }
        }
        // A listing its caller gave up leaves no blank sheet, nor a PDF file of nothing.
        if (fin && r.TipoImpresora == QLatin1String("W")) {
            DescartoImpresoraWindows(r);
            return;
        }
        if (r.TipoImpresora == QLatin1String("W"))
            CambioFuenteImpresora(r, QStringLiteral("N"));
        // Ends what the call with true began in cargoImpresora. Printers leave here, and the
        // Cierro below is for the other destinations.
        PreparoImpresoraWindows(r, false);
        return;
    }
    // There is no output when the opening failed, and then closing has nothing to do. `fin` asks
    // the output to discard what it made.
    if (r.salida)
        r.salida->Cierro(r, fin);
    r.salida.reset();
}

void MuestroPaginaPantalla(RegistroListado &r)
{
    if (antesDeDesde(r))
        return;
    // Closing the page's file writes out what is still buffered, so that the viewer reads the page
    // whole.
    CierroPaginaPantalla(r.salida.get());
    // The viewer is given no record, so it travels in this global. The copy shares the output
    // object, but its other fields are apart from those of `r`.
    ListadoGlobal = r;
    FRMPantalla::Muestro(QApplication::activeWindow());
    Sistema::DejoProcesarEventos();
}

} // namespace RutinasImpresion
