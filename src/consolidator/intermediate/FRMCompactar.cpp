/*
 * Asks for a file name and runs the compaction of the intermediate database under it, showing its
 * progress in three labels. Acepto turns the name into a path with DestinoCompactacion, refuses
 * what cannot work, and hands the rest to CompactoBaseTemporaria, which calls back with the texts
 * to show.
 */
#include "FRMCompactar.h"

#include "BaseTemporaria.h"
#include "Botonera.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Consolidador {

namespace {
const QString kTitulo = QStringLiteral("Compactar Base de Datos");
}

FRMCompactar::FRMCompactar(QWidget *padre)
    : QDialog(padre), Panel(new QWidget), TXTFileNombre(new QLineEdit),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMCompactar"));
    setWindowTitle(QStringLiteral("Compactar ") + ArchivoTemporaria());
    TXTFileNombre->setObjectName(QStringLiteral("TXTFileNombre"));
    // The suggestion needs no extension, since DestinoCompactacion adds its own.
    TXTFileNombre->setText(ConstantesInicio::CodigoProducto + QStringLiteral("comp"));
    auto *campos = new QFormLayout(Panel);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->addRow(QStringLiteral("&Nombre de la base compactada"), TXTFileNombre);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    for (QLabel *&etiqueta : m_etiquetas) {
        etiqueta = new QLabel;
        etiqueta->setAlignment(Qt::AlignCenter);
        todo->addWidget(etiqueta);
    }
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCompactar::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMCompactar::keyPressEvent(QKeyEvent *evento)
{
    // Return and the keypad's Enter are different keys in Qt. Both are kept from QDialog, which
    // would press the default button, so Enter in the name field moves on instead of starting the
    // compaction.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMCompactar::Acepto()
{
    const QString destino = DestinoCompactacion(TXTFileNombre->text());
    if (destino.isEmpty()) {
        TXTFileNombre->setFocus();
        return;
    }
    const QString archivo = ArchivoTemporaria();
    if (!QFileInfo::exists(archivo)) {
        Dialogos::MsgBox(QStringLiteral("!!! ATENCION !!!\rLa base de datos Temporaria:\r") +
                             archivo + QStringLiteral(" no existe.\r"),
                         Dialogos::Icono::Informacion, kTitulo);
        return;
    }
    // Both paths start with the same folder, so this compares names: typing "tmo7tmo7" gives
    // tmo7tmo7.MDB, which on Windows is the open database itself.
    if (destino.compare(archivo, Qt::CaseInsensitive) == 0) {
        Dialogos::MsgBox(QStringLiteral("!!! ATENCION !!!\rNo se puede compactar la base de datos "
                                        "Temporaria\r") +
                             archivo + QStringLiteral("\ren ") + destino +
                             QStringLiteral(".\r\rSeleccione otro nombre de base de datos.\r"),
                         Dialogos::Icono::Critico, kTitulo);
        TXTFileNombre->setFocus();
        return;
    }
    // The progress callback lets events run, so a click during the compaction could enter Acepto a
    // second time if the controls stayed enabled.
    for (QWidget *control :
         {Panel, static_cast<QWidget *>(CMDAceptar), static_cast<QWidget *>(CMDCancelar)})
        control->setEnabled(false);
    CompactoBaseTemporaria(destino, [this](const QStringList &textos) {
        // value() gives an empty text past the end of the list, so the empty list sent at the
        // start blanks the three labels.
        for (int i = 0; i < 3; ++i)
            m_etiquetas[i]->setText(textos.value(i));
        // Lets the labels repaint before the copy holds the thread.
        Sistema::DejoProcesarEventos();
    });
    for (QWidget *control :
         {Panel, static_cast<QWidget *>(CMDAceptar), static_cast<QWidget *>(CMDCancelar)})
        control->setEnabled(true);
    accept();
}

} // namespace Consolidador
