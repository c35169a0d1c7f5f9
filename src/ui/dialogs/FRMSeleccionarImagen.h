#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Seleccionar Imagen o Documento": the files of a record in the images folder, opened by
// their program; a new document of a kind the record lacks; the chosen files mailed to the
// party's accounts. The record's stems come in CodigoConsulta (joined by ";", the first the
// record's key), which the window empties; nothing is returned.
class FRMSeleccionarImagen final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMSeleccionarImagen(QWidget *padre = nullptr);

    // Opens one file of the images folder.
    void AbreArchivo(const QString &archivo);
    // Finds the party of the record key and loads its accounts.
    void AnalizoArchivo();
    // Fills the account list of a party ("C" or "P").
    void CargoCuentas(const QString &tipo, const QString &codigo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void NuevoDocumento();
    void EnvioMail();

    QString m_clave;
    QString m_carpeta;
    QLabel *Carpeta;
    QListWidget *LSTArchivos;
    QLabel *Destino;
    QListWidget *LSTDocumentos;
    QGroupBox *Frame;
    QListWidget *LSTMails;
    QPushButton *CMDEnviarMail;
    QPushButton *CMDCancelar;
};
