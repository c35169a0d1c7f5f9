#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Consolidador {

// Compacts the intermediate database into a file of the name typed, in its folder, and offers
// to put the compacted file in its place.
class FRMCompactar final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMCompactar(QWidget *padre = nullptr);

    QLineEdit *Nombre() const { return TXTFileNombre; }
    QLabel *Etiqueta(int indice) const { return m_etiquetas[indice]; }
    QPushButton *BotonAceptar() const { return CMDAceptar; }
    QPushButton *BotonCancelar() const { return CMDCancelar; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Acepto();

    QWidget *Panel;
    QLineEdit *TXTFileNombre;
    QLabel *m_etiquetas[3];
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};

} // namespace Consolidador
