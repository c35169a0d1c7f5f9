#include "ExportacionGrilla.h"

#include "BrowseGrid.h"
#include "Dialogos.h"
#include "ModeloGrilla.h"
#include "Sistema.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

namespace RutinasGrilla {

namespace {

const QString kClipboard = QStringLiteral("Exportar al Clipboard");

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

EleccionImpresora &eleccion()
{
    static EleccionImpresora e = [](QWidget *padre) -> std::unique_ptr<QPrinter> {
        auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialogo(impresora.get(), padre);
        if (dialogo.exec() != QDialog::Accepted)
            return nullptr;
        return impresora;
    };
    return e;
}

} // namespace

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
    const bool titulos =
        Dialogos::MsgBox(QStringLiteral("Desea exportar los títulos de las columnas ?."),
                         Dialogos::Icono::Pregunta, kClipboard, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si;
    const Sistema::RelojDeArena reloj;
    const QList<int> columnas = ColumnasExportadas(grilla);
    QString texto;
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

void ReemplazoEleccionImpresora(EleccionImpresora nueva)
{
    eleccion() = std::move(nueva);
}

void ImprimoGrilla(Grilla &grilla, const QString &nombre)
{
    const std::unique_ptr<QPrinter> impresora = eleccion()(grilla.Control()->window());
    if (impresora)
        ImprimoGrilla(grilla, nombre, *impresora);
}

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
    letra.setPointSizeF(9);
    p.setFont(letra);
    const int alto = p.fontMetrics().height() * 13 / 10;
    // The columns keep the proportions of their widths on the screen, fitted to the page.
    int anchoTotal = 0;
    for (int c : columnas)
        anchoTotal += std::max(grilla.Columna(c).Width, 1);
    QList<int> anchos;
    for (int c : columnas)
        anchos << int(double(std::max(grilla.Columna(c).Width, 1)) * area.width() /
                      std::max(anchoTotal, 1));

    int pagina = 1;
    int y = 0;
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
            const QRect celda(x, alto * 2, anchos[i], alto);
            const QVariant alineacion =
                modelo != nullptr
                    ? modelo->headerData(columnas[i], Qt::Horizontal, Qt::TextAlignmentRole)
                    : QVariant();
            p.drawText(celda.adjusted(2, 0, -2, 0),
                       int((alineacion.isValid() ? Qt::Alignment(alineacion.toInt())
                                                 : Qt::Alignment(Qt::AlignLeft)) |
                           Qt::AlignVCenter),
                       grilla.Columna(columnas[i]).Caption);
            x += anchos[i];
        }
        p.drawLine(0, alto * 3, area.width(), alto * 3);
        p.setFont(letra);
        y = alto * 3 + alto / 4;
    };
    const auto pie = [&] {
        p.drawText(QRect(0, area.height() - alto, area.width(), alto), Qt::AlignCenter,
                   QStringLiteral("Page: ") + QString::number(pagina));
    };
    cabecera();
    for (int f = 0; modelo != nullptr; ++f) {
        if (f >= modelo->rowCount()) {
            if (!modelo->canFetchMore({}))
                break;
            modelo->fetchMore({});
            if (f >= modelo->rowCount())
                break;
        }
        if (y + alto > area.height() - alto * 2) {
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
            const QModelIndex celda = modelo->index(f, columnas[i]);
            p.drawText(QRect(x, y, anchos[i], alto).adjusted(2, 0, -2, 0),
                       int(grilla.Columna(columnas[i]).Alignment | Qt::AlignVCenter),
                       celda.data().toString());
            x += anchos[i];
        }
        y += alto;
    }
    pie();
    p.end();
    return true;
}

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
    if (modelo == nullptr || modelo->Vacio() || !excel()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para exportar"),
                         Dialogos::Icono::Informacion, titulo);
        return;
    }
    // The dialog reads rows of its own, so the user's place in the grid does not move.
    std::unique_ptr<ModeloGrilla> copia;
    {
        const Sistema::RelojDeArena reloj;
        copia = std::make_unique<ModeloGrilla>(modelo->Conexion());
        copia->setColumnas(modelo->Columnas());
        if (!copia->Abro(modelo->Sentencia(), modelo->Valores()))
            return;
    }
    excel()(&ventana, grilla, *copia);
    Sistema::DejoProcesarEventos();
}

void AbroExportacionArchivo(QWidget &ventana, Grilla &grilla)
{
    int elegidas = 0;
    {
        const Sistema::RelojDeArena reloj;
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
