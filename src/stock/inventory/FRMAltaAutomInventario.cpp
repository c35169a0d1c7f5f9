/*
 * Collects the options of an inventory count load and runs it. The constructor builds the controls
 * and fills the deposit list; Acepto copies their state into a Pedido, opens the listing output if
 * asked, and passes both to AltaAutomaticaInventario::ProcesoAlta inside m_corrida.Corro. While
 * the run lasts, its callbacks write to Label1 and ProgressBar1. The cancel button, Escape and the
 * close box all end in Cancelo, where m_corrida decides whether the dialog may close.
 */
#include "FRMAltaAutomInventario.h"

#include "AltaAutomaticaInventario.h"
#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMSalida.h"
#include "ListasDeArchivos.h"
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
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The controls are created without a parent; the layouts installed below on Panel and on the
// dialog adopt them, so the dialog destroys them. m_corrida is the last member in the class, so
// the three pointers it takes are already set when it is built.
FRMAltaAutomInventario::FRMAltaAutomInventario(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), Drive1(new QComboBox), Dir1(new QTreeView),
      File1(new QListView), COMDeposito(new ComboMultiColumna),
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

    QGroupBox *archivo = ListasDeArchivos::Marco(*Drive1, *Dir1, *File1);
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
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    todo->addWidget(Label1);
    todo->addWidget(ProgressBar1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    ProgressBar1->setRange(0, 100);
    RutinasGenerales::InicializoFormulario(this);

    // Today is set although the field starts disabled: ticking CHKFecha then offers a valid date
    // at once.
    TXTFechaMov->setValor(QDate::currentDate());
    TXTFechaMov->setEnabled(false);
    RutinasDorsel::CargoComboTablas(*COMDeposito, QStringLiteral("15"), 2, 15, {});
    // Has to run before the rows are copied below, or the restricted deposits would come back with
    // the rebuilt list.
    RutinasDorsel::QuitoItemsRestringidos(*COMDeposito, QStringLiteral("D"), 2);
    // The entry that keeps each line's own deposit goes first.
    QStringList depositos;
    // The rows are kept as raw text and added again after the fixed entry, which leaves them in
    // their loaded order.
    for (int i = 0; i < COMDeposito->ListCount(); ++i)
        depositos << COMDeposito->List(i);
    COMDeposito->Clear();
    // The code part is two blanks; Acepto recognises this entry by its position, not by its code.
    COMDeposito->AddItem(QStringLiteral("  ;Definido en el archivo"));
    for (const QString &d : depositos)
        COMDeposito->AddItem(d);
    // Index 0 means no forced deposit, so a user who never touches the combo keeps the deposits of
    // the file.
    COMDeposito->setListIndex(0);

    // The lists open on the company's folder, where the files of the collectors are usually
    // left.
    const QString inicio = QFileInfo(DirectorioEmpresaActual).isDir()
                               ? QFileInfo(DirectorioEmpresaActual).absoluteFilePath()
                               : QDir::currentPath();
    // The file list shows the files the load reads.
    m_listas = new ListasDeArchivos(
        *this, *Drive1, *Dir1, *File1,
        {QStringLiteral("*.txt"), QStringLiteral("*.xls"), QStringLiteral("*.xlsx")}, inicio);
    connect(CHKFecha, &QCheckBox::toggled, TXTFechaMov, &QWidget::setEnabled);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAltaAutomInventario::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMAltaAutomInventario::Cancelo);
    RutinasGenerales::PreparoFecha(*this, *TXTFechaMov, CMDCancelar, Dialogos::Icono::Exclamacion);
}

// Enter on either keypad moves to the next control. Handing it to QDialog would press the default
// button and could start the load halfway through the form. Other keys go to the base, where
// Escape calls reject.
void FRMAltaAutomInventario::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Checks run from the cheapest to the one with effects: file, date, then listing output. A refused
// form therefore never gets as far as opening an output.
void FRMAltaAutomInventario::Acepto()
{
    AltaAutomaticaInventario::Pedido p;
    p.archivo = m_listas->ArchivoElegido();
    if (p.archivo.isEmpty()) {
        File1->setFocus();
        return;
    }
    // Only a deposit after the first entry forces itself on every line.
    if (COMDeposito->ListIndex() > 0)
        p.deposito = COMDeposito->Valor().trimmed();
    // With the box unticked p.fecha keeps its default value, and the text of the disabled field is
    // not even checked.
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
    // Declared outside the lambda because the run receives a pointer to it; it has to live until
    // Corro returns. Without a listing the run gets nullptr instead.
    RegistroListado r;
    const bool listo = CHKLista->isChecked();
    if (listo && !CorridaListado::AbroSalida(*this, r))
        return;
    ProgressBar1->setValue(0);
    // The lambda holds p, r and listo by reference, so it is valid only while this method is still
    // executing.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        AltaAutomaticaInventario::ProcesoAlta(
            p, listo ? &r : nullptr,
            {[this](const QString &linea, qint64 hecho, qint64 total) {
                 // Called with the line in hand and the bytes done. For 3,000,000 of 12,000,000
                 // bytes the bar gets 250 out of 1000; the product is worked out in 64 bits before
                 // it is narrowed. A total of zero gives 0 of 0 and avoids the division.
                 Label1->setText(linea);
                 // In thousandths: a file's bytes pass what
                 // the bar counts.
                 RutinasDorsel::AvanzoProgreso(*ProgressBar1, total > 0 ? 1000 : 0,
                                               total > 0 ? qint32(hecho * 1000 / total) : 0);
             },
             cancelacionPedida});
    });
    // Only the text is cleared here; the bar goes back to zero at the start of the next run.
    Label1->clear();
}

void FRMAltaAutomInventario::Cancelo()
{
    // The base is named on purpose: a plain reject() would call the override below, which calls
    // Cancelo again without end. When m_corrida answers false the dialog stays open.
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMAltaAutomInventario::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
