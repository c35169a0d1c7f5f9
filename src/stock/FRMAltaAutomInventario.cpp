/*
 * Lets the user pick a file of counts through three linked lists, gathers the options of the load
 * and runs it with progress and a way to stop it. A drive or folder chosen ends in muestroCarpeta,
 * which keeps the tree, the file list and `m_carpeta` on the same folder. Acepto turns the
 * controls into a Pedido, opens a listing first when asked, and hands both to ProcesoAlta inside
 * `m_corrida`. The cancel button, Escape and the close box end in Cancelo, which closes the dialog
 * only when `m_corrida` allows it.
 */
#include "FRMAltaAutomInventario.h"

#include "AltaAutomaticaInventario.h"
#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMSalida.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The drives of the drive list: the roots of the volumes mounted, "/" first.
QStringList unidadesMontadas()
{
    // The system root goes in first and the mounted volumes usually include it again, so roots
    // already listed are skipped.
    QStringList raices{QDir::rootPath()};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !raices.contains(v.rootPath()))
            raices << v.rootPath();
    return raices;
}

// The drive of a folder: the longest root it lies under.
int unidadDe(const QStringList &raices, const QString &carpeta)
{
    // With "/" and "/media/usb", the folder "/media/usb/tomas" lies under both and the longer root
    // wins, giving 1. The first root stands when no longer one matches.
    int elegida = 0;
    for (int i = 0; i < raices.size(); ++i) {
        // The root is compared with a slash at its end, so "/media/usb2" is not taken to lie under
        // "/media/usb"; "/" already ends in one and gets no second.
        const QString raiz = QDir(raices[i]).absolutePath();
        const bool debajo =
            carpeta == raiz ||
            carpeta.startsWith(raiz.endsWith(QLatin1Char('/')) ? raiz : raiz + QLatin1Char('/'));
        if (debajo && raiz.size() > QDir(raices[elegida]).absolutePath().size())
            elegida = i;
    }
    return elegida;
}

} // namespace

// `m_corrida` receives Panel and both buttons, so it has to be built after them.
FRMAltaAutomInventario::FRMAltaAutomInventario(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), Drive1(new QComboBox), Dir1(new QTreeView),
      File1(new QListView), m_carpetas(new QFileSystemModel(this)),
      m_archivos(new QFileSystemModel(this)), COMDeposito(new ComboMultiColumna),
      CHKFecha(new QCheckBox(QStringLiteral("&Fecha Toma Inventario"))), TXTFechaMov(new EditFecha),
      CHKBarras(new QCheckBox(QStringLiteral("Código de &Barras"))),
      CHKAlta(new QCheckBox(QStringLiteral("Agregar &Nuevos"))),
      CHKMod(new QCheckBox(QStringLiteral("Ac&tualizar"))),
      CHKLista(new QCheckBox(QStringLiteral("&Listar Novedades"))),
      CHKDespacho(new QCheckBox(QStringLiteral("Asignar al Ultimo Despacho/Partida"))),
      Label1(new QLabel), ProgressBar1(new QProgressBar),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMAltaAutomInventario"));
    setWindowTitle(AltaAutomaticaInventario::kTitulo);
    const std::pair<QWidget *, const char *> nombres[] = {{Panel, "Panel"},
                                                          {Drive1, "Drive1"},
                                                          {Dir1, "Dir1"},
                                                          {File1, "File1"},
                                                          {COMDeposito, "COMDeposito"},
                                                          {CHKFecha, "CHKFecha"},
                                                          {TXTFechaMov, "TXTFechaMov"},
                                                          {CHKBarras, "CHKBarras"},
                                                          {CHKAlta, "CHKAlta"},
                                                          {CHKMod, "CHKMod"},
                                                          {CHKLista, "CHKLista"},
                                                          {CHKDespacho, "CHKDespacho"},
                                                          {Label1, "Label1"},
                                                          {ProgressBar1, "ProgressBar1"},
                                                          {CMDAceptar, "CMDAceptar"},
                                                          {CMDCancelar, "CMDCancelar"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));

    // The folder list holds folders only; the file list the files of the folder chosen that
    // the load reads, whatever the case of their names.
    m_carpetas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    Dir1->setModel(m_carpetas);
    Dir1->setHeaderHidden(true);
    // Column 0 holds the name; the size, type and date columns are hidden.
    for (int c = 1; c < m_carpetas->columnCount(); ++c)
        Dir1->hideColumn(c);
    m_archivos->setFilter(QDir::Files);
    m_archivos->setNameFilters(
        {QStringLiteral("*.txt"), QStringLiteral("*.xls"), QStringLiteral("*.xlsx")});
    // Files that match no pattern are hidden; by default the model would show them greyed out.
    m_archivos->setNameFilterDisables(false);
    File1->setModel(m_archivos);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    Drive1->addItems(unidadesMontadas());

    auto *archivo = new QGroupBox(QStringLiteral("&Drive/Directorio"));
    auto *filaArchivo = new QHBoxLayout(archivo);
    auto *carpetas = new QVBoxLayout;
    carpetas->addWidget(Drive1);
    carpetas->addWidget(Dir1, 1);
    filaArchivo->addLayout(carpetas, 1);
    filaArchivo->addWidget(File1, 1);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("D&epósito"), COMDeposito);
    campos->addRow(CHKFecha, TXTFechaMov);
    for (QCheckBox *c : {CHKBarras, CHKAlta, CHKMod, CHKLista})
        campos->addRow(c);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKDespacho);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(archivo, 1);
    datos->addLayout(campos);
    datos->addWidget(opciones);
    // The label, the progress bar and the buttons lie outside Panel, so disabling Panel would not
    // disable them.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    todo->addWidget(Label1);
    todo->addWidget(ProgressBar1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    ProgressBar1->setRange(0, 100);
    RutinasGenerales::InicializoFormulario(this);

    TXTFechaMov->setValor(QDate::currentDate());
    // Matches CHKFecha, which starts unchecked; its toggled signal opens and closes the date from
    // then on.
    TXTFechaMov->setEnabled(false);
    RutinasDorsel::CargoComboTablas(*COMDeposito, QStringLiteral("15"), 2, 15, {});
    RutinasDorsel::QuitoItemsRestringidos(*COMDeposito, QStringLiteral("D"), 2);
    // The entry that keeps each line's own deposit goes first.
    QStringList depositos;
    // The combo is emptied and filled again to make room at the top. The copy is taken after the
    // restricted deposits are gone, so they do not come back.
    for (int i = 0; i < COMDeposito->ListCount(); ++i)
        depositos << COMDeposito->List(i);
    COMDeposito->Clear();
    COMDeposito->AddItem(QStringLiteral("  ;Definido en el archivo"));
    for (const QString &d : depositos)
        COMDeposito->AddItem(d);
    COMDeposito->setListIndex(0);

    // The lists open on the company's folder, where the files of the collectors are usually
    // left.
    const QString inicio = QFileInfo(DirectorioEmpresaActual).isDir()
                               ? QFileInfo(DirectorioEmpresaActual).absoluteFilePath()
                               : QDir::currentPath();
    // The index fits Drive1 because its items come from the same function, in the same order.
    m_unidad = unidadDe(unidadesMontadas(), inicio);
    Drive1->setCurrentIndex(m_unidad);
    const QString raiz = Drive1->currentText();
    m_carpetas->setRootPath(raiz);
    Dir1->setRootIndex(m_carpetas->index(raiz));
    muestroCarpeta(inicio);

    // The folders load as the tree asks for them: once the path to the current one is there,
    // the tree shows it.
    connect(m_carpetas, &QFileSystemModel::directoryLoaded, this, [this](const QString &cargada) {
        // Folders that are not on the way to `m_carpeta` are ignored, so that opening another
        // branch does not scroll the tree back. With "/datos/tomas" current, the loading of
        // "/datos" passes and that of "/var" does not.
        if (m_carpeta != cargada && !m_carpeta.startsWith(cargada))
            return;
        const QModelIndex actual = m_carpetas->index(m_carpeta);
        if (!actual.isValid())
            return;
        // A new current index fires currentChanged, so it is set only when it differs.
        if (Dir1->currentIndex() != actual)
            Dir1->selectionModel()->setCurrentIndex(actual, QItemSelectionModel::ClearAndSelect);
        Dir1->scrollTo(actual);
    });
    // `activated` comes only from a choice of the user, so the setCurrentIndex calls, here and in
    // unidadElegida, do not start a change of drive.
    connect(Drive1, &QComboBox::activated, this, &FRMAltaAutomInventario::unidadElegida);
    // The selection model is the one that setModel created, so this has to come after it; another
    // model on Dir1 would need the connection made again.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &actual) {
                if (actual.isValid())
                    muestroCarpeta(m_carpetas->filePath(actual));
            });
    Dir1->installEventFilter(this);
    connect(CHKFecha, &QCheckBox::toggled, TXTFechaMov, &QWidget::setEnabled);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAltaAutomInventario::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMAltaAutomInventario::Cancelo);
    RutinasGenerales::PreparoFecha(*this, *TXTFechaMov, CMDCancelar, Dialogos::Icono::Exclamacion);
}

QString FRMAltaAutomInventario::ArchivoElegido() const
{
    // A current index is not enough, since a list can keep one with nothing selected; it must be
    // selected too. An empty answer means that no file is chosen.
    const QModelIndex elegido = File1->currentIndex();
    if (!elegido.isValid() || !File1->selectionModel()->isSelected(elegido) ||
        m_archivos->isDir(elegido))
        return {};
    return m_archivos->filePath(elegido);
}

void FRMAltaAutomInventario::unidadElegida(int indice)
{
    const QString raiz = Drive1->itemText(indice);
    const QFileInfo unidad(raiz);
    if (!unidad.isDir() || !unidad.isReadable()) {
        // A drive that cannot be read leaves the lists where they were.
        Dialogos::MsgBox(QStringLiteral("Error Nº: 68\r\n\r\nDispositivo no disponible"),
                         Dialogos::Icono::Critico, windowTitle());
        // Drive1 already shows the drive that failed, so it goes back to `m_unidad`, which is
        // updated only once a drive has passed the check.
        Drive1->setCurrentIndex(m_unidad);
        return;
    }
    m_unidad = indice;
    m_carpetas->setRootPath(raiz);
    Dir1->setRootIndex(m_carpetas->index(raiz));
    muestroCarpeta(unidad.absoluteFilePath());
}

// Moving the tree's current index fires currentChanged, which calls this method again for the same
// folder. That inner call finds the tree already in place and goes straight on to the file list,
// so the nesting ends there.
void FRMAltaAutomInventario::muestroCarpeta(const QString &carpeta)
{
    const QString nueva = QDir(carpeta).absolutePath();
    // The folder shown again keeps the file chosen in it.
    if (nueva == m_carpeta && File1->rootIndex() == m_archivos->index(nueva))
        return;
    // Stored before the tree moves, since the load handler places the tree by it.
    m_carpeta = nueva;
    // Without a valid index the tree is left as it is; the directoryLoaded handler tries again as
    // folders arrive.
    const QModelIndex enArbol = m_carpetas->index(m_carpeta);
    if (enArbol.isValid() && Dir1->currentIndex() != enArbol) {
        Dir1->setCurrentIndex(enArbol);
        Dir1->scrollTo(enArbol);
    }
    m_archivos->setRootPath(m_carpeta);
    File1->setRootIndex(m_archivos->index(m_carpeta));
    // A file picked in the previous folder must not remain the answer of ArchivoElegido.
    File1->clearSelection();
    File1->setCurrentIndex({});
}

bool FRMAltaAutomInventario::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter on the folder list opens the folder highlighted instead of moving on.
    if (objeto == Dir1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            const QModelIndex actual = Dir1->currentIndex();
            if (actual.isValid()) {
                Dir1->expand(actual);
                muestroCarpeta(m_carpetas->filePath(actual));
            }
            // Consumed even with no folder highlighted, so Enter on the tree does not reach
            // keyPressEvent.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMAltaAutomInventario::keyPressEvent(QKeyEvent *evento)
{
    // Enter stops here instead of reaching QDialog, which would press its default button. Other
    // keys go on to it, among them Escape, which comes back through reject().
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

// The file, the date and the listing are settled before anything runs; a failure in one of them
// returns with the dialog still open.
void FRMAltaAutomInventario::Acepto()
{
    AltaAutomaticaInventario::Pedido p;
    p.archivo = ArchivoElegido();
    if (p.archivo.isEmpty()) {
        File1->setFocus();
        return;
    }
    // Only a deposit after the first entry forces itself on every line.
    if (COMDeposito->ListIndex() > 0)
        p.deposito = COMDeposito->Valor().trimmed();
    // Unchecked, `p.fecha` keeps its default and the date on screen is ignored.
    if (CHKFecha->isChecked()) {
        p.fecha = TXTFechaMov->Valor();
        if (!p.fecha.isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            TXTFechaMov->setFocus();
            return;
        }
    }
    p.codigoDeBarras = CHKBarras->isChecked();
    p.ultimoDespacho = CHKDespacho->isChecked();
    p.agregoNuevos = CHKAlta->isChecked();
    p.actualizo = CHKMod->isChecked();
    RegistroListado r;
    const bool listo = CHKLista->isChecked();
    if (listo) {
        // The answer of FRMSalida comes through this global, so an earlier "ACEPTAR" is wiped
        // before it opens. Any other answer gives up the whole load, not just the listing.
        CodigoConsulta.clear();
        FRMSalida::Muestro(this);
        if (CodigoConsulta != QLatin1String("ACEPTAR"))
            return;
        // The listing works on a copy of the global, with the flag lowered so that the test after
        // AbroListado does not see an old cancellation.
        r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
    }
    ProgressBar1->setValue(0);
    // The lambda holds `p` and `r` by reference, so the run has to end before Acepto returns.
    // `cancelacionPedida` is passed on so that the load can ask whether to stop.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        AltaAutomaticaInventario::ProcesoAlta(p, listo ? &r : nullptr,
                                              {[this](const QString &linea, int leidas, int total) {
                                                   Label1->setText(linea);
                                                   // The total goes before the lines read here, the
                                                   // reverse of the callback's own order.
                                                   RutinasDorsel::AvanzoProgreso(*ProgressBar1,
                                                                                 total, leidas);
                                               },
                                               cancelacionPedida});
    });
    Label1->clear();
}

void FRMAltaAutomInventario::Cancelo()
{
    // The base method is named in full: the override calls Cancelo, so a plain reject() would come
    // back here without end.
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMAltaAutomInventario::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
