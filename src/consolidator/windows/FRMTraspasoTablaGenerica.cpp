/*
 * Copies any single table or view between the company's database and the transfer file, chosen by
 * name from a list. Both windows build that list with ListaDeTablas, refuse to run without a
 * choice through Elegida, and show progress through the callback made by Muestra. The export
 * window hands the table and the typed condition to TablaGenerica::Generacion. The import window
 * first lets TablaGenerica::Actualizacion reject the table, and only then runs it with a
 * description of the listing.
 */
#include "FRMTraspasoTablaGenerica.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "Dialogos.h"
#include "FRMPathBD.h"
#include "TablaGenerica.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Consolidador {

namespace {

// The list of a database's tables and views, in upper case as the steps name them.
QListWidget *ListaDeTablas(clsConexion &cn)
{
    // Has no parent yet: the window that receives the list places it and so takes ownership. The
    // object name matters, because the import window finds the list by it.
    auto *lista = new QListWidget;
    lista->setObjectName(QStringLiteral("List1"));
    // A closed connection gives an empty list instead of a query on it.
    if (cn.State()) {
        QStringList tablas;
        for (const QString &tabla : cn.Tablas(true))
            tablas << tabla.toUpper();
        // Sorted after the change to upper case, as the sort is case-sensitive and mixed names
        // would otherwise fall out of order.
        tablas.sort();
        lista->addItems(tablas);
    }
    return lista;
}

// The file's tables, listed as the import window opens: the folder is asked for first when the
// file is not open yet, and the list stays empty when it does not open.
QListWidget *ListaDeTemporaria(QWidget *padre)
{
    AbroBaseTemporaria(QStringLiteral("A"), padre);
    return ListaDeTablas(*ConexionTemporaria);
}

// The bar and the centred label under the panel, which the run keeps up to date.
QWidget *Avance()
{
    auto *avance = new QWidget;
    auto *disposicion = new QVBoxLayout(avance);
    disposicion->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QProgressBar;
    // This name and "Label1" are the keys by which both windows find the widgets again; renaming
    // one leaves a null pointer there.
    barra->setObjectName(QStringLiteral("ProgressBar1"));
    barra->setRange(0, 100);
    barra->setValue(0);
    auto *etiqueta = new QLabel;
    etiqueta->setObjectName(QStringLiteral("Label1"));
    etiqueta->setAlignment(Qt::AlignCenter);
    QFont letra = etiqueta->font();
    letra.setBold(true);
    letra.setItalic(true);
    etiqueta->setFont(letra);
    disposicion->addWidget(barra);
    disposicion->addWidget(etiqueta);
    return avance;
}

// The callback keeps plain pointers, so it may be used only while the window that owns the bar and
// label exists. The repaint draws the text at once, without waiting for the event loop, which a
// long run may not reach.
std::function<void(int, const QString &)> Muestra(QProgressBar *barra, QLabel *etiqueta)
{
    return [barra, etiqueta](int porcentaje, const QString &texto) {
        barra->setValue(porcentaje);
        etiqueta->setText(texto);
        etiqueta->repaint();
    };
}

// Nothing chosen: said under the window's caption, the focus back on the list.
bool Elegida(QWidget &ventana, QListWidget *lista)
{
    if (lista->currentItem())
        return true;
    Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ninguna tabla."),
                     Dialogos::Icono::Exclamacion, ventana.windowTitle());
    lista->setFocus();
    return false;
}

} // namespace

FRMGeneracionTablaGenerica::FRMGeneracionTablaGenerica(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionTablaGenerica"),
                         QStringLiteral("Generación de Tabla Generica"), padre),
      List1(ListaDeTablas(*ConexionGestion)), TXTCondicion(new QLineEdit)
{
    TXTCondicion->setObjectName(QStringLiteral("TXTCondicion"));
    // The condition is written for one table's columns, so a click on the list discards it.
    connect(List1, &QListWidget::itemClicked, TXTCondicion, &QLineEdit::clear);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(List1, 1);
    disposicion->addWidget(new QLabel(QStringLiteral("Condición de selección (Sentencia SQL)")));
    disposicion->addWidget(TXTCondicion);
    // The step shows its progress on its own bar and label.
    for (int i = 0; i < 3; ++i)
        Etiqueta(i)->hide();
    // The qualified name is needed: inside the class, Avance means the member that returns the
    // label. The lookups below come after Armo, since findChild sees only widgets already placed
    // under this window.
    Armo(Consolidador::Avance());
    ProgressBar1 = findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    Label1 = findChild<QLabel *>(QStringLiteral("Label1"));
    QuedaAbierta();
}

bool FRMGeneracionTablaGenerica::Valido()
{
    return Elegida(*this, List1);
}

// Needs a chosen table, because currentItem is used without a test; Valido is what ensures it.
PasoExportacion::Fin FRMGeneracionTablaGenerica::Corro(PasoExportacion &paso)
{
    TablaGenerica::Generacion generacion;
    generacion.progreso = Muestra(ProgressBar1, Label1);
    return generacion.Corro(paso, List1->currentItem()->text(), TXTCondicion->text());
}

// The list is built before the base class exists, so any question about the folder appears over
// the parent, not over this window. The members can use findChild because the base, which receives
// the widgets, is constructed before them.
FRMActualizacionTablaGenerica::FRMActualizacionTablaGenerica(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionTablaGenerica"),
                                QStringLiteral("Actualización de Tabla Generica"), padre,
                                ListaDeTemporaria(padre), Consolidador::Avance()),
      List1(findChild<QListWidget *>(QStringLiteral("List1"))),
      ProgressBar1(findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))),
      Label1(findChild<QLabel *>(QStringLiteral("Label1")))
{
    for (int i = 0; i < 2; ++i)
        Etiqueta(i)->hide();
    QuedaAbierta();
}

// The choice of table is tested first; without one the base's own checks do not run.
bool FRMActualizacionTablaGenerica::Valido()
{
    return Elegida(*this, List1) && VentanaImportacionMaestro::Valido();
}

PasoImportacion::Fin FRMActualizacionTablaGenerica::Corro(PasoImportacion &paso)
{
    TablaGenerica::Actualizacion tabla(List1->currentItem()->text());
    tabla.progreso = Muestra(ProgressBar1, Label1);
    // Clears what the previous run left on the bar and label, as the window stays open. The
    // callback must already be assigned, since calling an empty std::function throws.
    tabla.progreso(0, {});
    // An empty text means the table is accepted. Otherwise the reason is shown and the run ends
    // before CorroListando is reached.
    if (const QString rechazo = tabla.Rechazo(); !rechazo.isEmpty()) {
        Dialogos::MsgBox(rechazo, Dialogos::Icono::Exclamacion, windowTitle());
        return PasoImportacion::Fin::SinTabla;
    }
    Novedades novedades;
    novedades.que = QStringLiteral("Tabla Generica");
    novedades.cabecera = tabla.Cabecera();
    novedades.columnas = tabla.Columnas();
    // Holds tabla by reference, so novedades must not be used after this method returns.
    novedades.linea = [&tabla](const Recordset &fila, const QString &novedad, QStringList &celdas) {
        return tabla.LineaNovedad(fila, novedad, celdas);
    };
    return CorroListando(paso, tabla, tabla.Paso(), novedades);
}

} // namespace Consolidador
