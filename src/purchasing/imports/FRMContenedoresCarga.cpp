/*
 * Edits the description, type and observations of one container directly over the caller's record.
 * The constructor fills the fields from the record, and Aceptar copies them back and sets the
 * shared answer.
 */
#include "FRMContenedoresCarga.h"

#include "DialogoImportacion.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The record is held by reference, so it must outlive the dialog. Its texts are shown trimmed,
// which keeps padding blanks from using up the field widths.
FRMContenedoresCarga::FRMContenedoresCarga(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                                           QWidget *padre)
    : QDialog(padre), m_registro(registro), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMContenedoresCarga"));
    setWindowTitle(QStringLiteral("Contenedores"));
    // The record's widths cut longer texts: 15, 1 and 30 characters.
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            Campos::Abierto("TXTDescripcion", "&Descripción", Campos::Tipo::Texto, "", 15),
            Campos::Abierto("TXTTipo", "&Tipo", Campos::Tipo::Texto, "", 1),
            Campos::Abierto("TXTObservaciones", "&Observaciones", Campos::Tipo::Texto, "", 30)});
    DialogoImportacion::Armo(*this, *m_campos, *CMDAceptar, *CMDCancelar, [this] { Aceptar(); });
    RutinasGenerales::InicializoFormulario(this);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), registro.descripcion.trimmed());
    m_campos->setValor(QStringLiteral("TXTTipo"), registro.tipo.trimmed());
    m_campos->setValor(QStringLiteral("TXTObservaciones"), registro.observaciones.trimmed());
}

FRMContenedoresCarga::~FRMContenedoresCarga() = default;

QString FRMContenedoresCarga::Muestro(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                                      QWidget *padre)
{
    return DialogoImportacion::Muestro<FRMContenedoresCarga>(registro, padre);
}

// Nothing is checked, so empty fields are accepted and overwrite the old texts. This is the one
// place in the class that changes the record; leaving without it keeps the record as it was. The
// answer is set before accept() so that it is already in place when the modal dialog ends.
void FRMContenedoresCarga::Aceptar()
{
    m_registro.descripcion = m_campos->Valor(QStringLiteral("TXTDescripcion")).toString();
    m_registro.tipo = m_campos->Valor(QStringLiteral("TXTTipo")).toString();
    m_registro.observaciones = m_campos->Valor(QStringLiteral("TXTObservaciones")).toString();
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}
