/*
 * Builds a workbook from a purchase order held in memory and hands its path to the mail dialog.
 * EnvioOCporMailDastrel leads: it gathers the folder and the typed lines, has CuerpoPedido wrap
 * those lines, calls GraboPlanilla and sends only when that returns true. Rows, typed lines and
 * the spreadsheet version pass through program-wide variables (CeldasListado, TextoComentario,
 * VersionExcel), so each of the first two is refilled before it is read. The order itself is only
 * read.
 */
#include "PlanillaOrdenCompra.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DocumentoOrdenCompra.h"
#include "FRMComentario.h"
#include "FRMMailMAPI.h"
#include "RegistroListado.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TextoComentario.h"

namespace OrdenesCompra {

namespace {

const QString kTituloMail = QStringLiteral("Enviar Orden de Compra por E-Mail");

// A text cell: marked, so that a text that starts like a number stays a text.
CeldaListado texto(const QString &t)
{
    return CeldaListado(QLatin1Char('$') + t);
}

CeldaListado etiqueta(const char *t)
{
    return CeldaListado::Negrita(QLatin1Char('$') + QString::fromUtf8(t));
}

} // namespace

bool GraboPlanilla(const DocumentoOrdenCompra &d, const QString &ruta)
{
    std::optional<FalloPlanilla> fallido;
    // Called back by the output when a step fails: it keeps the failure for the message at the end
    // and answers that the work stops. A failure while creating the file comes back through
    // alCrear instead and is copied into the same variable, so one test covers both.
    const RespuestaFallo alFallar = [&fallido](const FalloPlanilla &f) {
        fallido = f;
        return TrasFallo::Termino;
    };
    FalloPlanilla alCrear;
    const std::shared_ptr<SalidaListado> libro = CreoPlanillaEnArchivo(ruta, alFallar, &alCrear);
    if (!libro)
        fallido = alCrear;
    if (libro) {
        // Decides both the headings and the item cells below. The two choices must change
        // together, or descriptions would stand under the supplier's code heading.
        const bool nueva = VersionExcel == 97;
        const Cabecera &c = d.cabecera;
        RegistroListado r;
        // Writes one row and says whether to go on. The empty cell put in front leaves the first
        // column blank, and the cells reach EscriboLinea through the shared CeldasListado, not as
        // an argument. EscriboLinea answers true to stop, hence the negation; once a failure is
        // kept nothing more is written.
        const auto fila = [&](std::vector<CeldaListado> celdas) {
            celdas.insert(celdas.begin(), CeldaListado());
            CeldasListado = std::move(celdas);
            return !fallido && !libro->EscriboLinea(r);
        };
        bool bien =
            fila({etiqueta("Proveedor"), texto(c.proveedor), etiqueta("Orden Compra"),
                  texto(RutinasDorsel::FormateoNumeroCorto(c.Numero(), DatosGenerales.PAIS))}) &&
            fila({etiqueta("Razon Social"), texto(c.razonSocial), etiqueta("Fecha"),
                  texto(c.emision.toString(QStringLiteral("dd/MM/yyyy")))}) &&
            fila({texto({})}) &&
            fila(nueva ? std::vector<CeldaListado>{etiqueta("Cantidad"), etiqueta("Cod.Proveedor"),
                                                   etiqueta("Articulo - Descripcion"),
                                                   etiqueta("Equivalencia")}
                       : std::vector<CeldaListado>{
                             etiqueta("Cantidad"), etiqueta("Articulo - Descripcion"),
                             etiqueta("Cod.Proveedor"), etiqueta("Equivalencia")});
        for (int f = 0; bien && f <= d.items.ultimaFila; ++f) {
            const FilaOrden &i = d.items.filas[std::size_t(f)];
            // The test is on the quantity ordered, not on the pending one, so an item with nothing
            // left to receive still gets its row.
            if (!d.items.EnUso(f) || i.articulo.trimmed().isEmpty() || i.pedido == 0)
                continue;
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            const bool existe = articulo.Leer(i.articulo, false);
            // An article that cannot be read does not drop its row: the supplier's code and the
            // equivalence are left empty.
            const CeldaListado fabricante =
                texto(existe ? articulo.FABRICANTE().trimmed() : QString());
            const double pendiente = Pendiente(i);
            // As text the quantity keeps up to 15 significant digits and no trailing zeros: 12.50
            // gives "12.5", which the text mark turns into "$12.5".
            bien = fila({nueva ? CeldaListado::Numero(pendiente)
                               : texto(QString::number(pendiente, 'g', 15)),
                         nueva ? fabricante : texto(i.descripcion),
                         nueva ? texto(i.descripcion) : fabricante,
                         texto(existe ? articulo.EQUIVALENC().trimmed() : QString())});
        }
        libro->Cierro(r, !bien);
        // The shared row is emptied so that the last item's cells do not remain for whoever uses
        // it next.
        CeldasListado.clear();
    }
    if (fallido)
        Dialogos::MsgBox(TextoError(fallido->numero, fallido->descripcion) +
                             QStringLiteral("\n\n   (Origen: ") + fallido->origen +
                             QStringLiteral(")"),
                         Dialogos::Icono::Critico, kTituloMail);
    return !fallido;
}

QString CuerpoPedido(const QStringList &lineas)
{
    const QString crlf = QStringLiteral("\r\n");
    QString cuerpo = QStringLiteral("Sres.Proveedores:") + crlf + crlf +
                     QStringLiteral("Solicitamos los siguientes articulos mediante la Orden de "
                                    "Compra adjunta en archivo.") +
                     crlf + crlf;
    // Blank lines are dropped, but a kept line goes in with its own spaces. With "Urgente" and
    // three blanks the body has the greeting, the request, "Urgente", an empty line and the
    // closing.
    for (const QString &l : lineas)
        if (!l.trimmed().isEmpty())
            cuerpo += l + crlf;
    return cuerpo + crlf + QStringLiteral("Saludos Atte.");
}

void EnvioOCporMailDastrel(const DocumentoOrdenCompra &d)
{
    // The tests run from left to right, so without an address or a spreadsheet version the user is
    // not even asked.
    if (d.emails.trimmed().isEmpty() || VersionExcel == 0 ||
        Dialogos::MsgBox(QStringLiteral("Desea enviar por E-Mail la Orden de Compra"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) == Dialogos::Respuesta::No)
        return;
    const QString carpeta =
        RutinasDorsel::SeleccionoCarpeta(QStringLiteral("Seleccione el directorio de destino"));
    if (carpeta.isEmpty())
        return;
    // A number holds no separator of its own, but whatever it holds stays inside the folder.
    const QString ruta = RutinasGenerales::AgregoBarraFinal(carpeta) +
                         RutinasGenerales::NombreArchivoSeguro(
                             QStringLiteral("OC") + RutinasDorsel::FormateoNumeroCorto(
                                                        d.cabecera.Numero(), DatosGenerales.PAIS)) +
                         QStringLiteral(".xlsx");
    // Emptied before the dialog opens, because the array is shared and text from an earlier use
    // would otherwise go to this supplier.
    TextoComentario.fill(QString());
    {
        FRMComentario comentario;
        comentario.exec();
    }
    const QString cuerpo = CuerpoPedido(
        {TextoComentario[0], TextoComentario[1], TextoComentario[2], TextoComentario[3]});
    bool grabada = false;
    {
        const Sistema::RelojDeArena reloj;
        grabada = GraboPlanilla(d, ruta);
    }
    // GraboPlanilla has already shown the reason, so no second message is given.
    if (!grabada)
        return;
    QString respuesta;
    FRMMailMAPI::Send(d.emails.trimmed(), QStringLiteral("Pedido"), cuerpo, false, respuesta,
                      {ruta});
    Dialogos::MsgBox(respuesta, Dialogos::Icono::Informacion, kTituloMail);
}

} // namespace OrdenesCompra
