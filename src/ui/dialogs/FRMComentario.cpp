/*
 * Loads a comment from the shared buffer into four edit boxes and writes it back only through
 * Acepto, while the store of titled comments changes at once, whether or not the dialog is
 * accepted later. Elijo moves text from the store to the boxes and Agrego from the boxes to the
 * store. The title list is rebuilt from the store after an addition, a deletion and each window
 * activation, so CargaComentarios has to keep the title being typed.
 */
#include "FRMComentario.h"

#include "Botonera.h"
#include "Comentarios.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TextoComentario.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMComentario::FRMComentario(QWidget *padre)
    : QDialog(padre), COMComentario(new QComboBox),
      CMDAgregar(new QPushButton(QStringLiteral("A&gregar"))),
      CMDBorrar(new QPushButton(QStringLiteral("&Borrar"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar")))
{
    setObjectName(QStringLiteral("FRMComentario"));
    setWindowTitle(QStringLiteral("Comentario"));
    COMComentario->setObjectName(QStringLiteral("COMComentario"));
    COMComentario->setEditable(true);
    // A typed title enters the list only through Agrego and the reload after it, not by pressing
    // Enter in the box.
    COMComentario->setInsertPolicy(QComboBox::NoInsert);
    CMDAgregar->setObjectName(QStringLiteral("CMDAgregar"));
    CMDBorrar->setObjectName(QStringLiteral("CMDBorrar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    // Keeps QDialog from choosing one of these as the default button that Enter would press; Enter
    // is used to move between controls.
    for (QPushButton *b : {CMDAgregar, CMDBorrar, CMDAceptar})
        b->setAutoDefault(false);
    auto *disponibles = new QLabel(QStringLiteral("Comentarios &Disponibles"));
    disponibles->setBuddy(COMComentario);
    auto *panel = new QGroupBox(QStringLiteral("&Comentario"));
    auto *lineas = new QVBoxLayout(panel);
    // One installation writes up to 70 characters a line; the others the width of a
    // voucher's comment line.
    const int largo = DatosGenerales.NMOD.trimmed() == QLatin1String("SULD") ? 70 : 60;
    for (int i = 0; i < 4; ++i) {
        TXTComentario[i] = new QLineEdit;
        TXTComentario[i]->setObjectName(QStringLiteral("TXTComentario%1").arg(i));
        TXTComentario[i]->setMaxLength(largo);
        lineas->addWidget(TXTComentario[i]);
    }
    auto *botones = FilaALaDerecha({CMDAgregar, CMDBorrar, CMDAceptar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(disponibles);
    todo->addWidget(COMComentario);
    todo->addWidget(panel);
    todo->addLayout(botones);
    resize(560, 260);

    RutinasGenerales::InicializoFormulario(this);
    if (!TextoComentario[49].trimmed().isEmpty())
        setWindowTitle(TextoComentario[49]);
    // The whole comment in entry 50 takes precedence over the separate lines. The limit of 49
    // keeps a long split from running over the caption in entry 49 and the source text in entry
    // 50.
    if (!TextoComentario[50].trimmed().isEmpty()) {
        const QStringList piezas = Comentarios::Separo(TextoComentario[50]);
        for (int i = 0; i < piezas.size() && i < 49; ++i)
            TextoComentario[i] = piezas[i];
    }
    // A line longer than the box's maximum length is cut here, and Acepto would then store the cut
    // text.
    for (int i = 0; i < 4; ++i)
        TXTComentario[i]->setText(TextoComentario[i]);
    CargaComentarios();
    connect(COMComentario, &QComboBox::activated, this, &FRMComentario::Elijo);
    connect(CMDAgregar, &QPushButton::clicked, this, &FRMComentario::Agrego);
    connect(CMDBorrar, &QPushButton::clicked, this, &FRMComentario::Borro);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMComentario::Acepto);
}

// The typed text is saved first and put back last, because clearing the list and setting index -1
// both empty the edit field.
void FRMComentario::CargaComentarios()
{
    const QString escrito = COMComentario->currentText();
    COMComentario->clear();
    COMComentario->addItems(Comentarios::Titulos());
    COMComentario->setCurrentIndex(-1);
    COMComentario->setEditText(escrito);
}

bool FRMComentario::event(QEvent *evento)
{
    // The titles are read again every time the window becomes active.
    if (evento->type() == QEvent::WindowActivate)
        CargaComentarios();
    return QDialog::event(evento);
}

void FRMComentario::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Replaces whatever the four boxes hold, but the shared buffer stays as it is until Acepto.
void FRMComentario::Elijo()
{
    const Comentarios::Lineas lineas = Comentarios::Leo(COMComentario->currentText());
    for (int i = 0; i < 4; ++i)
        TXTComentario[i]->setText(lineas[i]);
}

void FRMComentario::Agrego()
{
    const QString titulo = COMComentario->currentText().trimmed();
    if (titulo.isEmpty()) {
        COMComentario->setFocus();
        return;
    }
    // The length is taken after trimming: 15 letters followed by two blanks pass, 16 letters do
    // not. The title stays in the box so that it can be shortened.
    if (titulo.size() > 15) {
        Dialogos::MsgBox(
            QStringLiteral(
                "El titulo del comentario disponible no puede tener mas de 15 caracteres"),
            Dialogos::Icono::Informacion, windowTitle());
        COMComentario->setFocus();
        return;
    }
    Sistema::RelojDeArena reloj;
    Comentarios::Lineas lineas;
    for (int i = 0; i < 4; ++i)
        lineas[i] = TXTComentario[i]->text();
    Comentarios::Grabo(titulo, lineas);
    CargaComentarios();
}

void FRMComentario::Borro()
{
    if (COMComentario->currentText().trimmed().isEmpty()) {
        COMComentario->setFocus();
        return;
    }
    Comentarios::Borro(COMComentario->currentText());
    // Must come before the reload, which restores the text it finds in the box and would bring the
    // deleted title back.
    COMComentario->setEditText(QString());
    CargaComentarios();
}

// Leaves the comment in both forms, separate lines and joined text, so the two agree when the
// dialog next loads the buffer.
void FRMComentario::Acepto()
{
    Comentarios::Lineas lineas;
    for (int i = 0; i < 4; ++i) {
        lineas[i] = TXTComentario[i]->text();
        TextoComentario[i] = lineas[i];
    }
    TextoComentario[50] = Comentarios::Uno(lineas);
    SubtipoConsulta.clear();
    accept();
}
