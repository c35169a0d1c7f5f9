#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Comentario": the four lines of a document's comment, with the saved comments to pick, add
// under a title of at most 15 characters, or delete. It reads and leaves the comment in the
// shared buffer TextoComentario (entry 50 the whole comment, entries 0 to 3 the lines, entry
// 49 a caption); closing it without accepting leaves the buffer as it was loaded.
class FRMComentario final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMComentario(QWidget *padre = nullptr);

    // Fills the list with the saved titles.
    void CargaComentarios();

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Elijo();
    void Agrego();
    void Borro();
    void Acepto();

    QComboBox *COMComentario;
    std::array<QLineEdit *, 4> TXTComentario;
    QPushButton *CMDAgregar;
    QPushButton *CMDBorrar;
    QPushButton *CMDAceptar;
};
