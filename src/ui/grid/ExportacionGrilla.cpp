/*
 * Takes a grid's rows to the clipboard, to a printer, or to the Excel and file dialogs that other
 * code installs here. The clipboard and printer routes share the choice of columns in
 * ColumnasExportadas. The clipboard takes the selected rows, while printing walks all the rows of
 * the view's model, fetching more as it goes. The dialogs and the printer choice are replaceable
 * functions held for the whole program; a dialog must be installed before its export is opened, or
 * the user is told there is nothing to export.
 */
#include "ExportacionGrilla.h"

#include "BrowseGrid.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ModeloGrilla.h"
#include "Sistema.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPainter>

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>

#include <numeric>
#include <utility>

namespace RutinasGrilla {

namespace {

const QString kClipboard = QStringLiteral("Exportar al Clipboard");

// Built on first use, so it can be installed even while other static objects are being
// constructed. It stays empty until InstaloExportacionExcel assigns through the reference.
DialogoExportacion &excel()
{
    static DialogoExportacion d;
    return d;
}

DialogoExportacion &archivo()
{
    static DialogoExportacion d;
    return d;
}

// The workstation's printers in the system's dialog; with no printer at all, a PDF file.
EleccionImpresora &eleccion()
{
    // The default choice, in force until ReemplazoEleccionImpresora swaps it. A null printer means
    // the user cancelled.
    static EleccionImpresora e = [](QWidget *padre) -> std::unique_ptr<QPrinter> {
        auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            Dialogos::Eleccion eleccion;
            eleccion.titulo = QStringLiteral("Imprimir en un archivo PDF");
            eleccion.carpeta = DirectorioEmpresaActual;
            eleccion.nombre = QStringLiteral("Grilla.pdf");
            eleccion.filtro = QStringLiteral("Archivos PDF (*.pdf)");
            eleccion.grabar = true;
            const std::optional<QString> archivo = Dialogos::ElijoArchivo(eleccion);
            if (!archivo)
                return nullptr;
            impresora->setOutputFormat(QPrinter::PdfFormat);
            // "Lista" becomes "Lista.pdf"; "LISTA.PDF" is left alone because the test ignores
            // case.
            impresora->setOutputFileName(
                archivo->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                    ? *archivo
                    : *archivo + QStringLiteral(".pdf"));
            return impresora;
        }
        // The dialog works on this same printer object, so the settings the user accepts are
        // already in what is returned.
        QPrintDialog dialogo(impresora.get(), padre);
        if (dialogo.exec() != QDialog::Accepted)
            return nullptr;
        return impresora;
    };
    return e;
}

} // namespace

// Returns column numbers, not positions. A selected range is read in display order: positions 1 to
// 3 holding columns 4, 0 and 2 give 4, 0, 2. Without a range, the visible columns come in the
// order of their numbers.
QList<int> ColumnasExportadas(const Grilla &grilla)
{
    QList<int> columnas;
    if (const auto rango = grilla.RangoColumnas()) {
        for (int p = rango->first; p <= rango->second; ++p)
            columnas << grilla.ColumnaEnPosicion(p);
        return columnas;
    }
    for (int c = 0; c < grilla.CantidadColumnas(); ++c)
        if (grilla.Columna(c).Visible)
            columnas << c;
    return columnas;
}

void ExportoGrillaPortapapeles(Grilla &grilla)
{
    QList<int> filas;
    {
        // The block ends the hourglass before the questions are shown.
        const Sistema::RelojDeArena reloj;
        filas = grilla.FilasEnOrdenDeSeleccion();
    }
    if (filas.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para exportar"),
                         Dialogos::Icono::Informacion, kClipboard);
        return;
    }
    const QString cantidad = QString::number(filas.size());
    if (Dialogos::MsgBox(QStringLiteral("Existe(n) ") + cantidad +
                             QStringLiteral(" registro(s). Desea continuar ?"),
                         Dialogos::Icono::Pregunta, kClipboard, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) != Dialogos::Respuesta::Si)
        return;
    // Answering no here leaves out the headings but does not cancel the export, unlike the
    // question before.
    const bool titulos =
        Dialogos::MsgBox(QStringLiteral("Desea exportar los títulos de las columnas ?."),
                         Dialogos::Icono::Pregunta, kClipboard, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si;
    const Sistema::RelojDeArena reloj;
    const QList<int> columnas = ColumnasExportadas(grilla);
    QString texto;
    // Texts are added with a tab after each, so the last tab of a line is removed before the line
    // break: "A", "B" ends as A, tab, B, CR LF.
    const auto terminoLinea = [&texto] {
        if (texto.size() > 1)
            texto.chop(1);
        texto += QStringLiteral("\r\n");
    };
    if (titulos) {
        for (int c : columnas)
            texto += grilla.Columna(c).Caption + QLatin1Char('\t');
        terminoLinea();
    }
    for (int f : filas) {
        // The export moves the grid's current row along with it, which therefore ends on the last
        // row selected.
        grilla.setFilaActual(f);
        for (int c : columnas)
            texto += grilla.TextoMostrado(f, c) + QLatin1Char('\t');
        terminoLinea();
    }
    QClipboard *portapapeles = QApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(texto);
    Dialogos::MsgBox(QStringLiteral("Se ha(n) copiado ") + cantidad +
                         QStringLiteral(" Registro(s) al Clipboard."),
                     Dialogos::Icono::Informacion, kClipboard);
}

EleccionImpresora ReemplazoEleccionImpresora(EleccionImpresora nueva)
{
    // Hands back the function that was in force, so a caller can restore it afterwards.
    return std::exchange(eleccion(), std::move(nueva));
}

void ImprimoGrilla(Grilla &grilla, const QString &nombre)
{
    // The dialog gets the grid's top-level window as its parent. Cancelling prints nothing and
    // shows no message.
    const std::unique_ptr<QPrinter> impresora = eleccion()(grilla.Control()->window());
    if (impresora)
        ImprimoGrilla(grilla, nombre, *impresora);
}

// Lays out and prints the whole grid on a printer already chosen; false means the painter could
// not start or a page could not be added, and the user has been told. The grid must have a view,
// but its model may be null: the result is then one page with headings and a page number.
bool ImprimoGrilla(Grilla &grilla, const QString &nombre, QPrinter &impresora)
{
    const QString titulo = QStringLiteral("Exportar a la Impresora");
    QAbstractItemModel *modelo = grilla.Vista()->model();
    QPainter p;
    if (!p.begin(&impresora)) {
        Dialogos::MsgBox(QStringLiteral("Error Nº: 0\r\nNo se pudo comenzar la impresión."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    const Sistema::RelojDeArena reloj;
    const QList<int> columnas = ColumnasExportadas(grilla);
    const QRect area = p.viewport();
    QFont letra = grilla.Vista()->font();
    // A fixed size, so the print does not grow or shrink with the font size on screen.
    letra.setPointSizeF(9);
    p.setFont(letra);
    // Line height with three tenths of spacing, multiplied before dividing to stay in whole
    // numbers: 100 gives 130.
    const int alto = p.fontMetrics().height() * 13 / 10;
    const int margen = p.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // Each column as wide as its heading and the texts of the rows read so far, plus a blank
    // each side; fitted to the page when they add up to more, so that no text runs into its
    // neighbour's.
    QList<int> anchos;
    {
        // Measured as the painter will draw them: the printer's own metrics come out narrower
        // and the texts would be cut with room to spare.
        QFont negrita = letra;
        negrita.setBold(true);
        p.setFont(negrita);
        const QFontMetrics titulos = p.fontMetrics();
        p.setFont(letra);
        const QFontMetrics textos = p.fontMetrics();
        // The first rows are read before measuring, as far as a sample of them.
        while (modelo != nullptr && modelo->rowCount() < 500 && modelo->canFetchMore({})) {
            const int leidas = modelo->rowCount();
            modelo->fetchMore({});
            // A fetch that adds no rows ends the loop, which would otherwise never finish if the
            // model kept saying it had more.
            if (modelo->rowCount() == leidas)
                break;
        }
        // At most 500 rows are measured, so a later row may hold a wider text; escribo deals with
        // it when drawing.
        const int muestra = modelo != nullptr ? std::min(modelo->rowCount(), 500) : 0;
        for (int c : columnas) {
            int ancho = titulos.horizontalAdvance(grilla.Columna(c).Caption);
            for (int f = 0; f < muestra; ++f)
                ancho = std::max(ancho,
                                 textos.horizontalAdvance(modelo->index(f, c).data().toString()));
            // A tenth more: the PDF engine lays text out a little wider than it measures.
            anchos << ancho + ancho / 10 + 2 * margen;
        }
    }
    const int anchoTotal = std::accumulate(anchos.cbegin(), anchos.cend(), 0);
    // With 12000 needed and 9000 available, a column of 1200 becomes 900. The product is taken in
    // 64 bits because printer units can exceed an int, and rounding down keeps the sum within the
    // page. Columns that already fit are not stretched.
    if (anchoTotal > area.width())
        for (int &a : anchos)
            a = int(qint64(a) * area.width() / anchoTotal);
    // A text is cut where its column ends, with an ellipsis; a number too wide is shown whole
    // within its own column's edges rather than by halves.
    const auto escribo = [&p, margen](const QRect &celda, Qt::Alignment alineacion,
                                      const QString &texto) {
        const QRect dentro = celda.adjusted(margen, 0, -margen, 0);
        // Saving and restoring keeps the clip to this one cell; left in place, it would cut
        // whatever is drawn next.
        p.save();
        p.setClipRect(celda);
        p.drawText(dentro, int(alineacion | Qt::AlignVCenter),
                   alineacion.testFlag(Qt::AlignRight)
                       ? texto
                       : p.fontMetrics().elidedText(texto, Qt::ElideRight, dentro.width()));
        p.restore();
    };

    int pagina = 1;
    int y = 0;
    // Starts a page: the name on the first line, the headings on the third and a rule beneath. It
    // must run before any row of the page, since it sets y below the rule and leaves the plain
    // font that the rows and the foot are drawn with. With a line height of 130, rows start at 390
    // + 32 = 422.
    const auto cabecera = [&] {
        QFont italica = letra;
        italica.setItalic(true);
        p.setFont(italica);
        p.drawText(QRect(0, 0, area.width(), alto), Qt::AlignLeft | Qt::AlignVCenter, nombre);
        QFont negrita = letra;
        negrita.setBold(true);
        p.setFont(negrita);
        int x = 0;
        for (int i = 0; i < columnas.size(); ++i) {
            // The model gives the heading's alignment; without a valid one the heading goes to the
            // left.
            const QVariant alineacion =
                modelo != nullptr
                    ? modelo->headerData(columnas[i], Qt::Horizontal, Qt::TextAlignmentRole)
                    : QVariant();
            escribo(QRect(x, alto * 2, anchos[i], alto),
                    alineacion.isValid() ? Qt::Alignment(alineacion.toInt())
                                         : Qt::Alignment(Qt::AlignLeft),
                    grilla.Columna(columnas[i]).Caption);
            x += anchos[i];
        }
        p.drawLine(0, alto * 3, area.width(), alto * 3);
        p.setFont(letra);
        y = alto * 3 + alto / 4;
    };
    const auto pie = [&] {
        p.drawText(QRect(0, area.height() - alto, area.width(), alto), Qt::AlignCenter,
                   QStringLiteral("Página ") + QString::number(pagina));
    };
    cabecera();
    // The loop has no row count to stop at, because the model may hold just part of its rows. It
    // ends when no more can be fetched or a fetch does not reach row f.
    for (int f = 0; modelo != nullptr; ++f) {
        if (f >= modelo->rowCount()) {
            if (!modelo->canFetchMore({}))
                break;
            modelo->fetchMore({});
            if (f >= modelo->rowCount())
                break;
        }
        // Two lines are kept free at the bottom, the last of them for the foot. On a page 3000
        // high with lines of 130, a row may start at 2610 but not at 2740.
        if (y + alto > area.height() - alto * 2) {
            // The foot is drawn before the page changes, since a finished page can no longer be
            // drawn on, and before the number goes up.
            pie();
            if (!impresora.newPage()) {
                p.end();
                Dialogos::MsgBox(QStringLiteral("Error Nº: 0\r\nNo se pudo pasar de página."),
                                 Dialogos::Icono::Critico, titulo);
                return false;
            }
            ++pagina;
            cabecera();
        }
        int x = 0;
        for (int i = 0; i < columnas.size(); ++i) {
            escribo(QRect(x, y, anchos[i], alto), grilla.Columna(columnas[i]).Alignment,
                    modelo->index(f, columnas[i]).data().toString());
            // Texts come straight from the model by row and column, so printing leaves the grid's
            // current row where it was.
            x += anchos[i];
        }
        y += alto;
    }
    // The last page gets its foot here, as the loop only draws one when it moves on to another
    // page.
    pie();
    p.end();
    return true;
}

// Replaces any dialog installed earlier; installing an empty function makes
// ExportacionExcelInstalada answer false again.
void InstaloExportacionExcel(DialogoExportacion dialogo)
{
    excel() = std::move(dialogo);
}

void InstaloExportacionArchivo(DialogoExportacion dialogo)
{
    archivo() = std::move(dialogo);
}

bool ExportacionExcelInstalada()
{
    return static_cast<bool>(excel());
}

bool ExportacionArchivoInstalada()
{
    return static_cast<bool>(archivo());
}

void AbroExportacionExcel(QWidget &ventana, BrowseGrid &grilla)
{
    const QString titulo = QStringLiteral("Exportar a Excel");
    ModeloGrilla *modelo = grilla.Modelo();
    // No model, no rows and no installed dialog all end in the same message.
    if (modelo == nullptr || modelo->Vacio() || !excel()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para exportar"),
                         Dialogos::Icono::Informacion, titulo);
        return;
    }
    // The dialog reads rows of its own, so the user's place in the grid does not move.
    std::unique_ptr<ModeloGrilla> copia;
    {
        const Sistema::RelojDeArena reloj;
        // The second model uses the same connection and repeats the statement with the same
        // values, so the dialog gets the rows of the statement whatever the user has selected.
        copia = std::make_unique<ModeloGrilla>(modelo->Conexion());
        copia->setColumnas(modelo->Columnas());
        // If the statement cannot be opened again the export stops here, without a message from
        // this function.
        if (!copia->Abro(modelo->Sentencia(), modelo->Valores()))
            return;
    }
    // The copy is passed by reference and destroyed when this function returns, so the dialog must
    // not keep it after its call ends.
    excel()(&ventana, grilla, *copia);
    Sistema::DejoProcesarEventos();
}

// Unlike the Excel export, this needs at least one selected row and hands over the view's own
// model, not a copy, so rows the dialog fetches are added to the model on screen.
void AbroExportacionArchivo(QWidget &ventana, Grilla &grilla)
{
    int elegidas = 0;
    {
        const Sistema::RelojDeArena reloj;
        // The number only decides whether to go on; the dialog receives the grid itself, from
        // which it can ask for the selection.
        elegidas = int(grilla.FilasEnOrdenDeSeleccion().size());
    }
    QAbstractItemModel *filas = grilla.Vista()->model();
    if (elegidas == 0 || filas == nullptr || !archivo()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para exportar"),
                         Dialogos::Icono::Informacion, QStringLiteral("Exportar a Archivo"));
        return;
    }
    archivo()(&ventana, grilla, *filas);
    Sistema::DejoProcesarEventos();
}

} // namespace RutinasGrilla
